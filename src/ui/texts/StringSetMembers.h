// The names of the text members of GUIStringSet, one list per group, in declaration order. Each
// list takes two macros that are applied to the names: X to the texts that the translation gives
// in its own language, E to those it leaves in English (the names of the sites, the gallery's
// messages, a few labels, the prop and rope types, the pages of the two advanced tutorials and
// the notes around the about box). The text sets declare their members with these lists, and
// code that must visit every text (such as the check that every text is there) walks the same
// lists, so a text added here reaches all of them. The members that take arguments are declared
// by hand in GUIStringSet.h.
#pragma once

// clang-format off
// Dialogs, panels and the play screen.
#define ZX_COMMON_TEXTS(X, E)                                                                                   \
    /* Common words */                                                                                       \
    X(Yes) X(No) E(Ok) X(Done) X(Close) X(AreYouSure) E(DimensionSeparator) X(LoadingWorld)                  \
    /* Main menu and worlds */                                                                               \
    X(WelcomeMessage) X(StartTutorial) X(CreateNewWorld) X(IndoorWorld) X(FloatingWorld) X(PlayWorld)        \
    X(RenameWorld) X(CopyWorld) X(DeleteWorld) X(ShareWorld) X(WorldNamePrompt) X(ErrorCreatingWorld)        \
    X(ErrorSpecialCharacter) X(ErrorPeriodName) X(ErrorWorldAlreadyExists)                                   \
    X(ErrorNameTooLong) X(ErrorListingWorlds) X(ErrorRenamingWorld) X(ErrorDeletingWorld)                    \
    X(ErrorSharingWorld)                                                                                     \
    /* The main menu's overflow menu and the help links */                                                   \
    X(OpenHelp) X(OpenAbout) X(OpenWebsite) E(OpenSubreddit) E(OpenWebPlayer) X(OpenVideos) X(Donate)        \
    X(Language) X(LanguageAuto)                                                                              \
    /* Receiving a shared file */                                                                            \
    X(ImportWorldNamePrompt) X(ImportingFile) X(ImportWorldError)                                            \
    /* The editor's action bar, its select menu and the editor modes */                                      \
    X(CreateObjectTitle) X(OpenWorldProperties) X(SelectSubmenu) X(SelectDraw) X(SelectWithPaint)            \
    X(SelectFillPaint) X(SelectWithTag) E(SelectOutgoingConnections) E(SelectIncomingConnections)            \
    X(OpenBevel) X(RevertChanges) X(ConfirmRevertWorldChanges) X(SelectWithTagTitle)                         \
    X(SelectWithPaintInstruction) X(SelectFillPaintInstruction) X(CreateSubstanceInstruction)                \
    X(DrawSelectInstruction)                                                                                 \
    /* Entity picker */                                                                                      \
    X(EntityPickNone) X(PickObjectInstruction)                                                               \
    /* Tabs of the sensor and behavior pickers */                                                            \
    X(SensorsDetect) X(SensorsLogic) X(BehaviorsMotion) X(BehaviorsGraphics) X(BehaviorsLife)                \
    X(BehaviorsPhysics) X(BehaviorsSound)                                                                    \
    /* Bevel mode */                                                                                         \
    X(BevelSelectEdgesInstruction) X(BevelHeader) X(BevelNoSelection) X(BevelShapeHeader) X(BevelSizeHeader) \
    /* Data import panel */                                                                                  \
    X(ImportFile) X(ImportFromWorldHeader)                                                                   \
    /* Photo gallery and file access */                                                                      \
    E(SelectTextureImage) E(ErrorImagePermission) E(ErrorAudioPermission) E(ErrorImageImport)                \
    E(ErrorAudioImport) E(ErrorFileManager)                                                                  \
    /* Sensor filters */                                                                                     \
    X(FilterSpecificObject) X(FilterTags) X(FilterTagsTitle) X(FilterActiveBehavior)                         \
    X(FilterActiveBehaviorTitle) X(FilterNothing)                                                            \
    /* Targets, directions and pivots */                                                                     \
    X(TargetAny) X(TargetWorld) X(TargetLocal) X(TargetPickObject) X(TargetRandom) X(Center) X(North)        \
    X(South) X(East) X(West) X(Up) X(Down) X(Top) X(Bottom) X(NorthLetter) X(SouthLetter) X(EastLetter)      \
    X(WestLetter)                                                                                            \
    /* Paint panel and material picker */                                                                    \
    X(CustomTextureCategory) X(MaterialImportFromWorld) X(MaterialColorHeader) X(ColorTintMode)              \
    X(ColorPaintMode) X(CustomTextureDeleteConfirm) X(NoCustomMaterialsInWorld) X(NoCustomOverlaysInWorld)   \
    X(PaintMaterial) X(PaintOverlay)                                                                         \
    /* Properties panel and property editors */                                                              \
    X(PropertiesDifferent) X(CloneEntity) X(CloneInstruction) X(DeleteEntity) X(ChangeSensor) X(AddBehavior) \
    X(RemoveBehavior) X(OtherBehaviorsPlaceholder) X(NoSensor) X(EntityActivators) X(EntityRefNone)          \
    X(EntityRefSelf) X(EntityRefTarget) X(EntityRefActivator) X(RangeSeparator) X(SensorConditionHeader)     \
    X(SensorOn) X(SensorOff) X(SensorBoth) X(WhenSensorIsOn) X(FilterByTitle) X(Camera) X(InputsHeader)      \
    X(AddInput)                                                                                              \
    /* Editor load and save */                                                                               \
    X(WorldWarningsHeader) X(UnknownSaveError) X(UnknownReadError)                                           \
    /* Help panel, tutorial and demo titles */                                                               \
    X(HelpMenuTitle) X(HelpTutorials) X(HelpDemoWorlds) X(TutorialIntro) X(TutorialPainting)                 \
    X(TutorialBevels) X(TutorialSubstances) X(TutorialObjects) X(TutorialTips) X(TutorialAdvancedGameLogic1) \
    X(TutorialAdvancedGameLogic2) X(DemoDoors) X(DemoHovercraft) X(DemoAI) X(DemoPlatforms) X(DemoShapes)    \
    X(DemoLogic) X(DemoImpossibleHallway) X(DemoConveyor) X(DemoBallPit)                                     \
    /* Play screen and pause menu */                                                                         \
    X(HealthCounterPrefix) X(ScoreCounterPrefix) X(YouDied) X(ResumeGame) X(RestartGame) X(OpenEditor)       \
    X(CloseGame)

// Labels of the properties of entities, sensors, behaviors, custom textures and the world.
#define ZX_PROPERTY_LABELS(X, E)                                                                                \
    X(PropTag) X(PropTarget) X(PropCondition) X(PropXRay) X(PropHealth) X(PropPivot) X(PropSky)              \
    X(PropAmbientLightIntensity) X(PropSunIntensity) X(PropSunColor) X(PropSunPitch) X(PropSunYaw)           \
    X(PropShadows) X(PropReflections) X(PropFog) X(PropFogDensity) X(PropFogColor) E(PropGravity)            \
    X(PropBase) X(PropTexture) X(PropSize) X(PropPixelFilter) X(PropFilter) X(PropFootstepSounds)            \
    X(PropScoreIs) X(PropThreshold) X(PropInput) X(PropOffTime) X(PropOnTime) X(PropStartOn)                 \
    X(PropMaxDistance) X(PropInputs) X(PropDistance) X(PropMinVelocity) X(PropMinAngularVelocity)            \
    X(PropDirection) X(PropOffInput) X(PropOnInput) X(PropThrowSpeed) X(PropThrowAngle) X(PropDensity)       \
    X(PropMode) X(PropIgnoreMass) X(PropStopObjectFirst) X(PropStrength) X(PropToward) X(PropColor)          \
    X(PropAmount) X(PropRate) X(PropKeepWithin) X(PropSpeed) X(PropFacing) X(PropAlignment) X(PropIntensity) \
    X(PropShadowsEnable) X(PropFront) X(PropYawPitch) X(PropParent) X(PropFollowRotation)                    \
    X(PropGravityEnable) X(PropRange) X(PropRealTime) X(PropScaleFactor) X(PropSound) X(PropPlayMode)        \
    X(PropVolume) X(PropFadeIn) X(PropFadeOut) X(PropSpatialMode) X(PropFadeDistance) X(PropAxis) X(PropTo)  \
    X(PropRelativeTo) E(PropModel) E(PropWidth) E(PropLength) E(PropPhysicsEnable)

// Names and one-line descriptions of the types that the editor offers, and of the templates of
// the create panel.
#define ZX_TYPE_NAMES(X, E)                                                                                     \
    X(NoneName) X(AnythingName) X(ObjectName) X(ObjectDesc) X(SubstanceName) X(SubstanceDesc) X(WorldName)   \
    X(WorldDesc) X(CustomTextureName) X(CustomTextureDesc) E(PropName) E(PropDesc) X(BallName) X(BallDesc)   \
    X(PlayerName) X(PlayerDesc) X(CheckScoreName) X(CheckScoreDesc) X(DelayName) X(DelayDesc) X(InCameraName)              \
    X(InCameraDesc) X(ThresholdName) X(ThresholdDesc) X(InRangeName) X(InRangeDesc) X(MotionName)            \
    X(MotionDesc) X(PulseName) X(PulseDesc) X(RandomPulseName) X(RandomPulseDesc) X(TapName) X(TapDesc)      \
    X(ToggleName) X(ToggleDesc) X(TouchName) X(TouchDesc) X(CarryableName) X(CarryableDesc) X(CharacterName) \
    X(CharacterDesc) X(CloneName) X(CloneDesc) X(ForceName) X(ForceDesc) X(HaloName) X(HaloDesc)             \
    X(HurtHealName) X(HurtHealDesc) X(JoystickName) X(JoystickDesc) X(LightName) X(LightDesc) X(LookAtName)  \
    X(LookAtDesc) X(MoveName) X(MoveDesc) X(MoveWithName) X(MoveWithDesc) X(PhysicsName) X(PhysicsDesc)      \
    X(ReflectorName) X(ReflectorDesc) E(RopeName) E(RopeDesc) X(ScaleName) X(ScaleDesc) X(ScoreName)         \
    X(ScoreDesc) X(SolidName) X(SolidDesc) X(SoundName) X(SoundDesc) X(Sound3DName) X(Sound3DDesc)           \
    X(SpinName) X(SpinDesc) X(TeleportName) X(TeleportDesc) X(VisibleName) X(VisibleDesc) X(WaterName)       \
    X(WaterDesc) X(SolidSubstanceName) X(SolidSubstanceDesc) X(WaterSubstanceDesc) X(TriggerName)            \
    X(TriggerDesc) X(GlassName) X(GlassDesc) X(EmptyName) X(EmptyDesc) X(LightObjectDesc)

// The help texts of the types, shown in a type's help box.
#define ZX_TYPE_DESCRIPTIONS(X, E)                                                                             \
    X(SubstanceLongDesc) X(BallLongDesc) X(DelayLongDesc) X(InCameraLongDesc) X(ThresholdLongDesc)          \
    X(InRangeLongDesc) X(MotionLongDesc) X(PulseLongDesc) X(RandomPulseLongDesc) X(TapLongDesc)             \
    X(ToggleLongDesc) X(TouchLongDesc) X(CarryableLongDesc) X(CharacterLongDesc) X(CloneLongDesc)           \
    X(ForceLongDesc) X(HaloLongDesc) X(HurtHealLongDesc) X(LightLongDesc) X(LookAtLongDesc) X(MoveLongDesc) \
    X(MoveWithLongDesc) X(PhysicsLongDesc) X(ReflectorLongDesc) X(ScaleLongDesc) X(SoundLongDesc)           \
    X(Sound3DLongDesc) X(SpinLongDesc) X(TeleportLongDesc) X(WaterLongDesc)

// Pages of the tutorials that teach the editor, and the tips page of the help panel.
#define ZX_TUTORIAL_TEXTS(X, E)                                                                                \
    /* Introduction */                                                                                      \
    X(TutorialWelcome) X(TutorialRoom) X(TutorialOrbit) X(TutorialPan) X(TutorialSelectFace)                \
    X(TutorialAxisX) X(TutorialAxisY) X(TutorialAxisZ) X(TutorialPush) X(TutorialColumn) X(TutorialBox)     \
    X(TutorialWall) X(TutorialSculpt) X(TutorialButtons) X(TutorialButtonsResource) X(TutorialHelpMenu)     \
    X(TutorialLinks)                                                                                        \
    /* Painting */                                                                                          \
    X(TutorialPaintButton) X(TutorialPaintReopen) X(TutorialPaintPanel) X(TutorialPaintCategories)          \
    X(TutorialPaintLayers) X(TutorialPaintTransform) X(TutorialPaintSky)                                    \
    /* Bevels */                                                                                            \
    X(TutorialBevelButton) X(TutorialBevelReopen) X(TutorialBevelSelect) X(TutorialBevelShape)              \
    X(TutorialBevelSize) X(TutorialBevelDoubleTap) X(TutorialBevelExit)                                     \
    /* Substances */                                                                                        \
    X(TutorialSubstanceIntro) X(TutorialSubstancePit) X(TutorialSubstanceCreateButton)                      \
    X(TutorialSubstanceSolid) X(TutorialSubstancePull) X(TutorialSubstanceBehaviors)                        \
    X(TutorialSubstanceReselect) X(TutorialSubstanceMoveBehavior) X(TutorialSubstanceEditDirection)         \
    X(TutorialSubstanceSetDirection) X(TutorialSubstancePlayTest) X(TutorialSubstanceOnOff)                 \
    X(TutorialSubstanceMoveOpposite) X(TutorialSubstanceBehaviorConditions) X(TutorialSubstanceSensor)      \
    X(TutorialSubstanceTime) X(TutorialSubstancePlayFinal) X(TutorialSubstanceNext)                         \
    /* Objects */                                                                                           \
    X(TutorialObjectSelect) X(TutorialObjectCreate) X(TutorialObjectExplain) X(TutorialObjectReselect)      \
    X(TutorialObjectPaint) X(TutorialObjectAddMove) X(TutorialObjectFollowPlayer) X(TutorialObjectPlayTest) \
    X(TutorialObjectSensor) X(TutorialObjectTouchPlayer) X(TutorialObjectAddTargetedBehavior)               \
    X(TutorialObjectIncorrectTarget) X(TutorialObjectTargetExplain) X(TutorialObjectHurtOn)                 \
    X(TutorialObjectHurtRate) X(TutorialObjectPlayFinal) X(TutorialObjectCharacterBehavior)                 \
    X(TutorialObjectNext)                                                                                   \
    /* Tips and shortcuts */                                                                                \
    X(TutorialTipsMessage)                                                                                  \
    /* Advanced game logic 1: the elevator */                                                               \
    E(TutorialElevatorIntro) E(TutorialElevatorNoChecks) E(TutorialElevatorUpTap) E(TutorialElevatorToggle) \
    E(TutorialElevatorMoveOn) E(TutorialElevatorHelpButtons) E(TutorialElevatorPlayMoveUp)                  \
    E(TutorialElevatorNextFloor) E(TutorialElevatorPulse) E(TutorialElevatorPlayFloorStop)                  \
    E(TutorialElevatorMoreButtons) E(TutorialElevatorTooManyButtons) E(TutorialElevatorHiddenRoom)          \
    E(TutorialElevatorUpCube) E(TutorialElevatorUpInput) E(TutorialElevatorPlayBothUpButtons)               \
    E(TutorialElevatorDownIntro) E(TutorialElevatorTargetedExplain) E(TutorialElevatorDownCube)             \
    E(TutorialElevatorRedBall) E(TutorialElevatorMoveTarget) E(TutorialElevatorMoveDown)                    \
    E(TutorialElevatorPlayMoveDown) E(TutorialElevatorNext)                                                 \
    /* Advanced game logic 2: the pit */                                                                    \
    E(TutorialPitIntro) E(TutorialPitBuild) E(TutorialPitTrigger) E(TutorialPitNoEscape)                    \
    E(TutorialPitHurtBehavior) E(TutorialPitActivatorsExplain) E(TutorialPitHurtPoints) E(TutorialPitPlay)  \
    E(TutorialPitObjects)

// The about box's companions: the donation request and the notes of this version.
#define ZX_CLOSING_TEXTS(X, E)                 \
    E(DonateMessage) E(UpdateMessage_1_4_0)

// Every text member without arguments, in declaration order.
#define ZX_GUI_TEXTS(X)        \
    ZX_COMMON_TEXTS(X, X)      \
    ZX_PROPERTY_LABELS(X, X)   \
    ZX_TYPE_NAMES(X, X)        \
    ZX_TYPE_DESCRIPTIONS(X, X) \
    ZX_TUTORIAL_TEXTS(X, X)    \
    ZX_CLOSING_TEXTS(X, X)

// The text members that the translation gives in its own language.
#define ZX_TEXT_KEPT_IN_ENGLISH(name)
#define ZX_TRANSLATED_TEXTS(X)                           \
    ZX_COMMON_TEXTS(X, ZX_TEXT_KEPT_IN_ENGLISH)          \
    ZX_PROPERTY_LABELS(X, ZX_TEXT_KEPT_IN_ENGLISH)       \
    ZX_TYPE_NAMES(X, ZX_TEXT_KEPT_IN_ENGLISH)            \
    ZX_TYPE_DESCRIPTIONS(X, ZX_TEXT_KEPT_IN_ENGLISH)     \
    ZX_TUTORIAL_TEXTS(X, ZX_TEXT_KEPT_IN_ENGLISH)        \
    ZX_CLOSING_TEXTS(X, ZX_TEXT_KEPT_IN_ENGLISH)
// clang-format on
