// The Portuguese text set. It translates most texts and leaves the rest to English: the
// addresses of the sites and the gallery's messages, a few labels, the prop and rope types, the
// pages of the two advanced tutorials (whose titles say that they are in English), the about box
// and the update notes. Multi-line texts break lines with "\n" alone.
#pragma once

#include "ui/texts/GUIStringSet.h"

// clang-format off
// The text members that the Portuguese set overrides, by group.
#define ZX_PORTUGUESE_COMMON_TEXTS(X) \
    X(Yes) X(No) X(Done) X(Close) X(AreYouSure) X(LoadingWorld) X(WelcomeMessage) X(StartTutorial) \
    X(CreateNewWorld) X(IndoorWorld) X(FloatingWorld) X(PlayWorld) X(RenameWorld) X(CopyWorld) X(DeleteWorld) \
    X(ShareWorld) X(WorldNamePrompt) X(ErrorCreatingWorld) X(ErrorSpecialCharacter) X(ErrorPeriodName) \
    X(ErrorWorldAlreadyExists) X(ErrorNameTooLong) X(ErrorListingWorlds) X(ErrorRenamingWorld) \
    X(ErrorDeletingWorld) X(ErrorSharingWorld) X(OpenHelp) X(OpenAbout) X(OpenWebsite) X(OpenVideos) X(Donate) X(Language) \
    X(LanguageAuto) X(ImportWorldNamePrompt) X(ImportingFile) X(ImportWorldError) X(CreateObjectTitle) \
    X(OpenWorldProperties) X(SelectSubmenu) X(SelectDraw) X(SelectWithPaint) X(SelectFillPaint) \
    X(SelectWithTag) X(OpenBevel) X(RevertChanges) X(ConfirmRevertWorldChanges) X(SelectWithTagTitle) \
    X(SelectWithPaintInstruction) X(SelectFillPaintInstruction) X(CreateSubstanceInstruction) \
    X(DrawSelectInstruction) X(EntityPickNone) X(PickObjectInstruction) X(SensorsDetect) X(SensorsLogic) \
    X(BehaviorsMotion) X(BehaviorsGraphics) X(BehaviorsLife) X(BehaviorsPhysics) X(BehaviorsSound) \
    X(BevelSelectEdgesInstruction) X(BevelHeader) X(BevelNoSelection) X(BevelShapeHeader) X(BevelSizeHeader) \
    X(ImportFile) X(ImportFromWorldHeader) X(FilterSpecificObject) X(FilterTags) X(FilterTagsTitle) \
    X(FilterActiveBehavior) X(FilterActiveBehaviorTitle) X(FilterNothing) X(TargetAny) X(TargetWorld) \
    X(TargetLocal) X(TargetPickObject) X(TargetRandom) X(Center) X(North) X(South) X(East) X(West) X(Up) \
    X(Down) X(Top) X(Bottom) X(NorthLetter) X(SouthLetter) X(EastLetter) X(WestLetter) \
    X(CustomTextureCategory) X(MaterialImportFromWorld) X(MaterialColorHeader) X(ColorTintMode) \
    X(ColorPaintMode) X(CustomTextureDeleteConfirm) X(NoCustomMaterialsInWorld) X(NoCustomOverlaysInWorld) \
    X(PaintMaterial) X(PaintOverlay) X(PropertiesDifferent) X(CloneEntity) X(CloneInstruction) X(DeleteEntity) \
    X(ChangeSensor) X(AddBehavior) X(RemoveBehavior) X(OtherBehaviorsPlaceholder) X(NoSensor) \
    X(EntityActivators) X(EntityRefNone) X(EntityRefSelf) X(EntityRefTarget) X(EntityRefActivator) \
    X(RangeSeparator) X(SensorConditionHeader) X(SensorOn) X(SensorOff) X(SensorBoth) X(WhenSensorIsOn) \
    X(FilterByTitle) X(Camera) X(InputsHeader) X(AddInput) X(WorldWarningsHeader) X(UnknownSaveError) \
    X(UnknownReadError) X(HelpMenuTitle) X(HelpTutorials) X(HelpDemoWorlds) X(TutorialIntro) \
    X(TutorialPainting) X(TutorialBevels) X(TutorialSubstances) X(TutorialObjects) X(TutorialTips) \
    X(TutorialAdvancedGameLogic1) X(TutorialAdvancedGameLogic2) X(DemoDoors) X(DemoHovercraft) X(DemoAI) \
    X(DemoPlatforms) X(DemoShapes) X(DemoLogic) X(DemoImpossibleHallway) X(DemoConveyor) X(DemoBallPit) \
    X(HealthCounterPrefix) X(ScoreCounterPrefix) X(YouDied) X(ResumeGame) X(RestartGame) X(OpenEditor) \
    X(CloseGame)

#define ZX_PORTUGUESE_PROPERTY_LABELS(X) \
    X(PropTag) X(PropTarget) X(PropCondition) X(PropXRay) X(PropHealth) X(PropPivot) X(PropSky) \
    X(PropAmbientLightIntensity) X(PropSunIntensity) X(PropSunColor) X(PropSunPitch) X(PropSunYaw) \
    X(PropShadows) X(PropReflections) X(PropFog) X(PropFogDensity) X(PropFogColor) X(PropBase) X(PropTexture) \
    X(PropSize) X(PropPixelFilter) X(PropFilter) X(PropFootstepSounds) X(PropScoreIs) X(PropThreshold) \
    X(PropInput) X(PropOffTime) X(PropOnTime) X(PropStartOn) X(PropMaxDistance) X(PropInputs) X(PropDistance) \
    X(PropMinVelocity) X(PropMinAngularVelocity) X(PropDirection) X(PropOffInput) X(PropOnInput) \
    X(PropThrowSpeed) X(PropThrowAngle) X(PropDensity) X(PropMode) X(PropIgnoreMass) X(PropStopObjectFirst) \
    X(PropStrength) X(PropToward) X(PropColor) X(PropAmount) X(PropRate) X(PropKeepWithin) X(PropSpeed) \
    X(PropFacing) X(PropAlignment) X(PropIntensity) X(PropShadowsEnable) X(PropFront) X(PropYawPitch) \
    X(PropParent) X(PropFollowRotation) X(PropGravityEnable) X(PropRange) X(PropRealTime) X(PropScaleFactor) \
    X(PropSound) X(PropPlayMode) X(PropVolume) X(PropFadeIn) X(PropFadeOut) X(PropSpatialMode) \
    X(PropFadeDistance) X(PropAxis) X(PropTo) X(PropRelativeTo)

#define ZX_PORTUGUESE_TYPE_NAMES(X) \
    X(NoneName) X(AnythingName) X(ObjectName) X(ObjectDesc) X(SubstanceName) X(SubstanceDesc) X(WorldName) \
    X(WorldDesc) X(CustomTextureName) X(CustomTextureDesc) X(BallName) X(BallDesc) X(PlayerName) X(PlayerDesc) \
    X(CheckScoreName) X(CheckScoreDesc) X(DelayName) X(DelayDesc) X(InCameraName) X(InCameraDesc) \
    X(ThresholdName) X(ThresholdDesc) X(InRangeName) X(InRangeDesc) X(MotionName) X(MotionDesc) X(PulseName) \
    X(PulseDesc) X(RandomPulseName) X(RandomPulseDesc) X(TapName) X(TapDesc) X(ToggleName) X(ToggleDesc) \
    X(TouchName) X(TouchDesc) X(CarryableName) X(CarryableDesc) X(CharacterName) X(CharacterDesc) X(CloneName) \
    X(CloneDesc) X(ForceName) X(ForceDesc) X(HaloName) X(HaloDesc) X(HurtHealName) X(HurtHealDesc) \
    X(JoystickName) X(JoystickDesc) X(LightName) X(LightDesc) X(LookAtName) X(LookAtDesc) X(MoveName) \
    X(MoveDesc) X(MoveWithName) X(MoveWithDesc) X(PhysicsName) X(PhysicsDesc) X(ReflectorName) \
    X(ReflectorDesc) X(ScaleName) X(ScaleDesc) X(ScoreName) X(ScoreDesc) X(SolidName) X(SolidDesc) \
    X(SoundName) X(SoundDesc) X(Sound3DName) X(Sound3DDesc) X(SpinName) X(SpinDesc) X(TeleportName) \
    X(TeleportDesc) X(VisibleName) X(VisibleDesc) X(WaterName) X(WaterDesc) X(SolidSubstanceName) \
    X(SolidSubstanceDesc) X(WaterSubstanceDesc) X(TriggerName) X(TriggerDesc) X(GlassName) X(GlassDesc) \
    X(EmptyName) X(EmptyDesc) X(LightObjectDesc)

#define ZX_PORTUGUESE_TYPE_DESCRIPTIONS(X) \
    X(SubstanceLongDesc) X(BallLongDesc) X(DelayLongDesc) X(InCameraLongDesc) X(ThresholdLongDesc) \
    X(InRangeLongDesc) X(MotionLongDesc) X(PulseLongDesc) X(RandomPulseLongDesc) X(TapLongDesc) \
    X(ToggleLongDesc) X(TouchLongDesc) X(CarryableLongDesc) X(CharacterLongDesc) X(CloneLongDesc) \
    X(ForceLongDesc) X(HaloLongDesc) X(HurtHealLongDesc) X(LightLongDesc) X(LookAtLongDesc) X(MoveLongDesc) \
    X(MoveWithLongDesc) X(PhysicsLongDesc) X(ReflectorLongDesc) X(ScaleLongDesc) X(SoundLongDesc) \
    X(Sound3DLongDesc) X(SpinLongDesc) X(TeleportLongDesc) X(WaterLongDesc)

#define ZX_PORTUGUESE_TUTORIAL_TEXTS(X) \
    X(TutorialWelcome) X(TutorialRoom) X(TutorialOrbit) X(TutorialPan) X(TutorialSelectFace) X(TutorialAxisX) \
    X(TutorialAxisY) X(TutorialAxisZ) X(TutorialPush) X(TutorialColumn) X(TutorialBox) X(TutorialWall) \
    X(TutorialSculpt) X(TutorialButtons) X(TutorialButtonsResource) X(TutorialHelpMenu) X(TutorialLinks) \
    X(TutorialPaintButton) X(TutorialPaintReopen) X(TutorialPaintPanel) X(TutorialPaintCategories) \
    X(TutorialPaintLayers) X(TutorialPaintTransform) X(TutorialPaintSky) X(TutorialBevelButton) \
    X(TutorialBevelReopen) X(TutorialBevelSelect) X(TutorialBevelShape) X(TutorialBevelSize) \
    X(TutorialBevelDoubleTap) X(TutorialBevelExit) X(TutorialSubstanceIntro) X(TutorialSubstancePit) \
    X(TutorialSubstanceCreateButton) X(TutorialSubstanceSolid) X(TutorialSubstancePull) \
    X(TutorialSubstanceBehaviors) X(TutorialSubstanceReselect) X(TutorialSubstanceMoveBehavior) \
    X(TutorialSubstanceEditDirection) X(TutorialSubstanceSetDirection) X(TutorialSubstancePlayTest) \
    X(TutorialSubstanceOnOff) X(TutorialSubstanceMoveOpposite) X(TutorialSubstanceBehaviorConditions) \
    X(TutorialSubstanceSensor) X(TutorialSubstanceTime) X(TutorialSubstancePlayFinal) X(TutorialSubstanceNext) \
    X(TutorialObjectSelect) X(TutorialObjectCreate) X(TutorialObjectExplain) X(TutorialObjectReselect) \
    X(TutorialObjectPaint) X(TutorialObjectAddMove) X(TutorialObjectFollowPlayer) X(TutorialObjectPlayTest) \
    X(TutorialObjectSensor) X(TutorialObjectTouchPlayer) X(TutorialObjectAddTargetedBehavior) \
    X(TutorialObjectIncorrectTarget) X(TutorialObjectTargetExplain) X(TutorialObjectHurtOn) \
    X(TutorialObjectHurtRate) X(TutorialObjectPlayFinal) X(TutorialObjectCharacterBehavior) \
    X(TutorialObjectNext) X(TutorialTipsMessage)
// clang-format on

namespace zx {

class PortugueseStrings : public GUIStringSet {
public:
#define ZX_OVERRIDE_TEXT(name) std::string_view name() const override;
    ZX_PORTUGUESE_COMMON_TEXTS(ZX_OVERRIDE_TEXT)
    ZX_PORTUGUESE_PROPERTY_LABELS(ZX_OVERRIDE_TEXT)
    ZX_PORTUGUESE_TYPE_NAMES(ZX_OVERRIDE_TEXT)
    ZX_PORTUGUESE_TYPE_DESCRIPTIONS(ZX_OVERRIDE_TEXT)
    ZX_PORTUGUESE_TUTORIAL_TEXTS(ZX_OVERRIDE_TEXT)
#undef ZX_OVERRIDE_TEXT

    std::string WorldRenamePrompt(std::string_view oldName) const override;
    std::string WorldDeleteConfirm(std::string_view name) const override;
    std::string PickObjectCount(int count) const override;
    std::string NoDataInWorld(std::string_view type) const override;
    std::string FilterWithTag(std::string_view tag) const override;
    std::string FilterMultipleTags(std::string_view tags) const override;
    /// The direction comes first: "Norte local".
    std::string TargetLocalDirection(std::string_view direction) const override;
    std::string SensorName(std::string_view name) const override;
    /// The name alone.
    std::string BehaviorName(std::string_view name) const override;
    std::string TargetEntity(std::string_view name) const override;
    std::string ChangeProperty(std::string_view name) const override;
    std::string SelectProperty(std::string_view name) const override;
    std::string TutorialWorldName(std::string_view name) const override;
    std::string DemoWorldName(std::string_view name) const override;
    std::string TutorialPull(std::string_view axisName) const override;
    std::string TutorialPushHint(std::string_view axisName) const override;
};

}  // namespace zx
