// The Portuguese texts of the dialogs, panels and screens, and the Portuguese forms of the texts
// built from arguments.
#include "ui/texts/PortugueseStrings.h"

#include "ui/texts/JoinText.h"
#include "ui/texts/Settings.h"

namespace zx {

// Works like the macro of the same name for the English set, but defines members of
// PortugueseStrings, each of which must be declared in that class. A member that the class does
// not declare keeps the inherited English text, so a new text can be added to the base first and
// translated later. As there, the text must be a literal that outlives the returned view. Where
// literals are encoded as UTF-8, "Não" takes four bytes, so the size of a view counts bytes and
// not letters.
#define TEXT(name, text)                               \
    std::string_view PortugueseStrings::name() const { \
        return text;                                   \
    }

// Texts are not unique, so a label cannot be traced back to its member: Up and Top both give
// "Cima", Down and Bottom both give "Baixo", and DeleteWorld and DeleteEntity both give "Excluir".
// The compass letters differ from the English ones as well, with "L" for east and "O" for west, so
// code should not compare against a displayed letter. WhenSensorIsOn contains the "Lig" of
// SensorOn, and the two should change together. The counter prefixes keep their final space, as in
// English.
TEXT(Yes, "Sim")
TEXT(No, "Não")
TEXT(Done, "Feito")
TEXT(Close, "Fechar")
TEXT(AreYouSure, "Tem certeza?")
TEXT(LoadingWorld, "Carregando mundo...")

TEXT(WelcomeMessage, "Bem vindo ao Zumbrix\nSeguir o tutorial é recomendado!")
TEXT(StartTutorial, "Tutorial")
TEXT(CreateNewWorld, "Novo Mundo")
TEXT(IndoorWorld, "Interno")
TEXT(FloatingWorld, "Flutuante")
TEXT(PlayWorld, "Jogue")
TEXT(RenameWorld, "Renomear")
TEXT(CopyWorld, "Copiar")
TEXT(DeleteWorld, "Excluir")
TEXT(ShareWorld, "Compartilhar")
TEXT(WorldNamePrompt, "Digite o nome do novo mundo...")
TEXT(ErrorCreatingWorld, "Erro ao criar o arquivo do mundo")
TEXT(ErrorSpecialCharacter, "Esse nome contém um caractere especial que não é permitido.")
TEXT(ErrorPeriodName, "O nome não pode começar com um ponto.")
TEXT(ErrorWorldAlreadyExists, "Já existe um mundo com esse nome.")
TEXT(ErrorNameTooLong, "Esse nome é longo demais.")
TEXT(ErrorListingWorlds, "Erro ao ler a pasta de mundos")
TEXT(ErrorRenamingWorld, "Erro ao renomear o mundo")
TEXT(ErrorDeletingWorld, "Erro ao excluir o mundo")
TEXT(ErrorSharingWorld, "Erro ao compartilhar o mundo")

TEXT(OpenHelp, "Ajuda")
TEXT(OpenAbout, "Sobre")
TEXT(OpenWebsite, "Site")
TEXT(OpenVideos, "Vídeos")
TEXT(Donate, "Doar")
TEXT(Language, "Idioma")
TEXT(LanguageAuto, "<i>Automático</i>")

TEXT(ImportWorldNamePrompt, "Digite o nome do mundo importado...")
TEXT(ImportingFile, "Importando arquivo...")
TEXT(ImportWorldError, "Erro ao importar o mundo")

TEXT(CreateObjectTitle, "Criar")
TEXT(OpenWorldProperties, "Mundo")
TEXT(SelectSubmenu, "Selecionar...")
TEXT(SelectDraw, "Desenhar")
TEXT(SelectWithPaint, "Com Pintura")
TEXT(SelectFillPaint, "Preencher Pintura")
TEXT(SelectWithTag, "Com Etiqueta")
TEXT(OpenBevel, "Chanfro")
TEXT(RevertChanges, "Reverter")
TEXT(ConfirmRevertWorldChanges, "Desfazer todas as alterações desde que o mundo foi aberto?")
TEXT(SelectWithTagTitle, "Selecionar por etiqueta")
TEXT(SelectWithPaintInstruction, "Toque para escolher a pintura...")
TEXT(SelectFillPaintInstruction, "Toque para preencher a pintura...")
TEXT(CreateSubstanceInstruction, "Empurre ou puxe para criar uma substância")
TEXT(DrawSelectInstruction, "Toque e arraste para selecionar")

TEXT(EntityPickNone, "Nenhum")
TEXT(PickObjectInstruction, "Escolha um objeto...")

TEXT(SensorsDetect, "Detectar")
TEXT(SensorsLogic, "Lógica")
TEXT(BehaviorsMotion, "Movimento")
TEXT(BehaviorsGraphics, "Gráficos")
TEXT(BehaviorsLife, "Vida")
TEXT(BehaviorsPhysics, "Física")
TEXT(BehaviorsSound, "Som")

TEXT(BevelSelectEdgesInstruction, "Selecione as arestas para chanfrar...")
TEXT(BevelHeader, "Chanfro:")
TEXT(BevelNoSelection, "(nada selecionado)")
TEXT(BevelShapeHeader, "Forma:")
TEXT(BevelSizeHeader, "Tamanho:")

TEXT(ImportFile, "Importar arquivo")
TEXT(ImportFromWorldHeader, "Ou importe de um mundo...")

TEXT(FilterSpecificObject, "Objeto específico")
TEXT(FilterTags, "Etiquetas")
TEXT(FilterTagsTitle, "Filtrar por etiquetas")
TEXT(FilterActiveBehavior, "Comportamento ativo")
TEXT(FilterActiveBehaviorTitle, "Filtrar por comportamento ativo")
TEXT(FilterNothing, "Nada")

TEXT(TargetAny, "Qualquer")
TEXT(TargetWorld, "Mundo")
TEXT(TargetLocal, "Local")
TEXT(TargetPickObject, "Escolher objeto...")
TEXT(TargetRandom, "Aleatório")
TEXT(Center, "Centro")
TEXT(North, "Norte")
TEXT(South, "Sul")
TEXT(East, "Leste")
TEXT(West, "Oeste")
TEXT(Up, "Cima")
TEXT(Down, "Baixo")
TEXT(Top, "Cima")
TEXT(Bottom, "Baixo")
TEXT(NorthLetter, "N")
TEXT(SouthLetter, "S")
TEXT(EastLetter, "L")
TEXT(WestLetter, "O")

TEXT(CustomTextureCategory, "PERSONALIZADO")
TEXT(MaterialImportFromWorld, "Importar de um mundo...")
TEXT(MaterialColorHeader, "Ajustar cor")
TEXT(ColorTintMode, "Tingir")
TEXT(ColorPaintMode, "Pintar")
TEXT(CustomTextureDeleteConfirm, "Tem certeza de que deseja excluir esta textura personalizada?")
TEXT(NoCustomMaterialsInWorld, "O mundo não contém texturas personalizadas para materiais.")
TEXT(NoCustomOverlaysInWorld, "O mundo não contém texturas personalizadas para sobreposições.")
TEXT(PaintMaterial, "Material")
TEXT(PaintOverlay, "Sobreposição")

TEXT(PropertiesDifferent, "diferente")
TEXT(CloneEntity, "Clonar")
TEXT(CloneInstruction, "Toque para colocar o clone")
TEXT(DeleteEntity, "Excluir")
TEXT(ChangeSensor, "Trocar Sensor")
TEXT(AddBehavior, "Comportamento")
TEXT(RemoveBehavior, "Remover")
TEXT(OtherBehaviorsPlaceholder, "mais comportamentos...")
TEXT(NoSensor, "Sem Sensor")
TEXT(EntityActivators, "Ativadores")
TEXT(EntityRefNone, "Nenhum")
TEXT(EntityRefSelf, "Próprio")
TEXT(EntityRefTarget, "Alvo")
TEXT(EntityRefActivator, "Ativador")
TEXT(RangeSeparator, "a")
TEXT(SensorConditionHeader, "Quando o sensor está:")
TEXT(SensorOn, "Lig")
TEXT(SensorOff, "Deslig")
TEXT(SensorBoth, "Ambos")
TEXT(WhenSensorIsOn, "Quando o sensor está Lig")
TEXT(FilterByTitle, "Filtrar por...")
TEXT(Camera, "Câmera")
TEXT(InputsHeader, "Entradas:")
TEXT(AddInput, "Entrada")

TEXT(WorldWarningsHeader, "Houve alguns problemas ao ler o mundo:")
TEXT(UnknownSaveError,
     "Ocorreu um erro ao salvar o arquivo. Por favor, envie-me um e-mail sobre isso e inclua uma captura de "
     "tela desta mensagem. " ZUMBRIX_SUPPORT_EMAIL "\n\n")
TEXT(UnknownReadError, "Ocorreu um erro ao ler o arquivo.")

TEXT(HelpMenuTitle, "Ajuda")
TEXT(HelpTutorials, "Tutoriais")
TEXT(HelpDemoWorlds, "Mundos de Demonstração")
TEXT(TutorialIntro, "Introdução")
TEXT(TutorialPainting, "Pintura")
TEXT(TutorialBevels, "Chanfros")
TEXT(TutorialSubstances, "Substâncias")
TEXT(TutorialObjects, "Objetos")
TEXT(TutorialTips, "Dicas e Atalhos")
TEXT(TutorialAdvancedGameLogic1, "Lógica do Jogo 1 (Inglês)")
TEXT(TutorialAdvancedGameLogic2, "Lógica do Jogo 2 (Inglês)")
TEXT(DemoDoors, "Portas")
TEXT(DemoHovercraft, "Aerodeslizador")
TEXT(DemoAI, "IA de Personagem")
TEXT(DemoPlatforms, "Jogo de Plataforma")
TEXT(DemoShapes, "Formas")
TEXT(DemoLogic, "Lógica")
TEXT(DemoImpossibleHallway, "Corredor Impossível")
TEXT(DemoConveyor, "Esteira")
TEXT(DemoBallPit, "Piscina de Bolinhas")

TEXT(HealthCounterPrefix, "Saúde: ")
TEXT(ScoreCounterPrefix, "Pontuação: ")
TEXT(YouDied, "você morreu :(")
TEXT(ResumeGame, "Continuar")
TEXT(RestartGame, "Reiniciar")
TEXT(OpenEditor, "Editor")
TEXT(CloseGame, "Fechar")

#undef TEXT

std::string PortugueseStrings::WorldRenamePrompt(std::string_view oldName) const {
    // The old name comes last, so an empty one leaves the prompt ending in a space.
    return JoinText({"Digite o novo nome para ", oldName});
}

std::string PortugueseStrings::WorldDeleteConfirm(std::string_view name) const {
    // A world named "Castelo" gives "Tem certeza de que deseja excluir Castelo?".
    return JoinText({"Tem certeza de que deseja excluir ", name, "?"});
}

std::string PortugueseStrings::PickObjectCount(int count) const {
    // The noun and its adjective are fixed in the plural, and only the number varies: 3 gives "3
    // objetos selecionados".
    return std::to_string(count) + " objetos selecionados";
}

std::string PortugueseStrings::NoDataInWorld(std::string_view type) const {
    // The type follows the noun here, where English puts it before: "Audio" gives "O mundo não
    // contém arquivos Audio."
    return JoinText({"O mundo não contém arquivos ", type, "."});
}

std::string PortugueseStrings::FilterWithTag(std::string_view tag) const {
    return JoinText({"Com etiqueta ", tag});
}

std::string PortugueseStrings::FilterMultipleTags(std::string_view tags) const {
    // Gives the same text as the English form; the symbols are appended exactly as received.
    return JoinText({"Tags ", tags});
}

std::string PortugueseStrings::TargetLocalDirection(std::string_view direction) const {
    // The direction comes first, the reverse of the English order: the text of North gives "Norte
    // local". It must already be in Portuguese, since nothing here translates it.
    return JoinText({direction, " local"});
}

std::string PortugueseStrings::SensorName(std::string_view name) const {
    // The fixed word goes in front, so the name follows it: "X" gives "Sensor X", where English
    // gives "X Sensor".
    return JoinText({"Sensor ", name});
}

std::string PortugueseStrings::BehaviorName(std::string_view name) const {
    // Returns the name alone, with no word for behavior added, so callers cannot count on this
    // text differing from the bare name. The conversion has to be spelled out because
    // std::string's constructor from a view is explicit; it makes a copy that outlives the
    // caller's view.
    return std::string(name);
}

std::string PortugueseStrings::TargetEntity(std::string_view name) const {
    // Keeps the two spaces after the colon that the English form has.
    return JoinText({"Alvo:  ", name});
}

std::string PortugueseStrings::ChangeProperty(std::string_view name) const {
    return JoinText({"Alterar ", name});
}

std::string PortugueseStrings::SelectProperty(std::string_view name) const {
    return JoinText({"Selecione ", name});
}

std::string PortugueseStrings::TutorialWorldName(std::string_view name) const {
    // The prefix equals the English one, so the world name varies with the language only through
    // the name passed in: the text of TutorialPainting gives "Tutorial - Pintura" here and
    // "Tutorial - Painting" in English.
    return JoinText({"Tutorial - ", name});
}

std::string PortugueseStrings::DemoWorldName(std::string_view name) const {
    // As with tutorials, only the name part can differ from the English world name.
    return JoinText({"Demo - ", name});
}

std::string PortugueseStrings::TutorialPull(std::string_view axisName) const {
    // The axis name follows "seta", the reverse of the English order, so it has to read correctly
    // after that noun. It also sits inside the italic tags.
    return JoinText({"<i>Puxe a seta ", axisName, " em direção ao centro da sala para puxar o bloco para fora.</i>"});
}

std::string PortugueseStrings::TutorialPushHint(std::string_view axisName) const {
    // Needs the same form of axis name as TutorialPull, since it follows the same noun.
    return JoinText({"<i>(dica: use a seta ", axisName, ")</i>"});
}

}  // namespace zx
