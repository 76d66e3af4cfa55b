// The Portuguese pages of the tutorials and the tips page. The pages of the two advanced
// tutorials exist only in English.
#include "ui/texts/PortugueseStrings.h"

namespace zx {

// Defines the Portuguese tutorial pages as const member functions, one for each TEXT line, that
// return a view of a string literal. Literals live as long as the program, so a caller may keep
// the view without copying it. ZX_TRANSLATED_TEXTS declares these members in the class, so a name
// used here must stand under X in ZX_TUTORIAL_TEXTS: one under E has no declaration and does not
// compile. Adjacent literals join with nothing between them, so a piece that ends between words
// needs its trailing space. TutorialButtonsResource returns a slash-separated resource path, not
// prose to reword.
#define TEXT(name, text)                               \
    std::string_view PortugueseStrings::name() const { \
        return text;                                   \
    }

// Introdução.
TEXT(TutorialWelcome, "Bem vindo ao Zumbrix! Este tutorial mostra o básico para construir um mundo.")
TEXT(TutorialRoom,
     "Você está olhando para dentro de uma sala, com duas das paredes escondidas para que você possa ver o "
     "interior. O jogador está no meio.")
TEXT(TutorialOrbit,
     "Navegação: use dois dedos para girar e faça o movimento de pinça para dar zoom. <i>Tente olhar em volta "
     "da sala.</i> (o tutorial vai avançar quando você tiver feito isso)")
TEXT(TutorialPan,
     "Para mover a câmera, use três dedos, ou toque no botão destacado e use dois. <i>Tente se mover pela "
     "sala.</i>")
TEXT(TutorialSelectFace, "<i>Toque em uma face de um bloco para selecioná-la.</i>")
TEXT(TutorialAxisX, "Vermelha")
TEXT(TutorialAxisY, "Verde")
TEXT(TutorialAxisZ, "Azul")
TEXT(TutorialPush, "<i>Agora selecione outra face e empurre-a para longe do centro da sala.</i>")
TEXT(TutorialColumn, "<i>Faça uma coluna: selecione uma face do chão e puxe-a para cima até ela chegar ao teto.</i>")
TEXT(TutorialBox, "<i>Toque e arraste para selecionar um retângulo de faces. Faça isso três vezes.</i>")
TEXT(TutorialWall, "<i>Toque duas vezes para selecionar uma parede inteira.</i>")
TEXT(TutorialSculpt, "Selecionando faces e empurrando/puxando, você pode esculpir o mundo.")
TEXT(TutorialButtons, "Estes são os botões do editor. Alguns só aparecem quando algo está selecionado.")
TEXT(TutorialButtonsResource, "Tutorials/toolbar_buttons_portuguese")
TEXT(TutorialHelpMenu,
     "Você pode começar qualquer tutorial de novo, ou abrir um dos mundos de demonstração, pelo menu Ajuda "
     "do menu principal.")
TEXT(TutorialLinks, "Confira também os tutoriais em vídeo no YouTube e o subreddit. Há links no menu principal.")

// Pintura.
TEXT(TutorialPaintButton, "<i>Selecione algumas faces e toque no ícone do rolo de pintura para pintá-las.</i>")
TEXT(TutorialPaintReopen,
     "<i>Abra o painel de pintura de novo. (Selecione algumas faces e toque no ícone do rolo de pintura)</i>")
TEXT(TutorialPaintPanel,
     "Este é o painel de pintura. <i>Escolha um material da lista para pintar as faces selecionadas com ele.</i>")
TEXT(TutorialPaintCategories,
     "Os materiais são separados em categorias. Use o botão destacado para mudar a cor de um material.")
TEXT(TutorialPaintLayers,
     "Uma pintura tem duas camadas: um Material e uma Sobreposição desenhada por cima, com partes "
     "transparentes. Troque entre elas aqui.")
TEXT(TutorialPaintTransform, "Use estes botões para girar e espelhar a pintura.")
TEXT(TutorialPaintSky,
     "O material Céu deixa você ver o céu através de uma face. Use-o em janelas e aberturas para fora.")

// Chanfros.
TEXT(TutorialBevelButton, "<i>Abra o menu e escolha \"Chanfro\".</i>")
TEXT(TutorialBevelReopen, "<i>Volte ao modo de chanfro. (Abra o menu e escolha \"Chanfro\")</i>")
TEXT(TutorialBevelSelect, "<i>Toque e arraste ao longo das arestas de alguns blocos para selecioná-las.</i>")
TEXT(TutorialBevelShape, "Escolha aqui uma forma para o chanfro das arestas selecionadas.")
TEXT(TutorialBevelSize, "E escolha o tamanho aqui.")
TEXT(TutorialBevelDoubleTap,
     "<i>Toque duas vezes em uma aresta para selecionar toda a linha de arestas da qual ela faz parte.</i>")
TEXT(TutorialBevelExit, "Quando terminar, toque no sinal de confirmação para sair do modo de chanfro.")

// Substâncias.
TEXT(TutorialSubstanceIntro,
     "Substâncias são grupos de blocos que agem como um só objeto. Elas podem se mover, desaparecer e reagir "
     "ao jogador.")
TEXT(TutorialSubstancePit,
     "Vamos fazer uma plataforma móvel. <i>Primeiro empurre parte do chão para baixo para fazer um buraco, "
     "depois toque no botão de avançar.</i>")
TEXT(TutorialSubstanceCreateButton, "<i>Toque no botão destacado para criar algo.</i>")
TEXT(TutorialSubstanceSolid, "<i>Escolha \"Substância Sólida\".</i>")
TEXT(TutorialSubstancePull,
     "<i>Puxe para fora uma face na lateral do buraco para fazer o primeiro bloco da plataforma.</i>")
TEXT(TutorialSubstanceBehaviors,
     "O painel à esquerda mostra as propriedades da substância, o seu sensor e os seus comportamentos. Os "
     "comportamentos fazem ela agir no jogo.")
TEXT(TutorialSubstanceReselect, "<i>Selecione a substância para continuar. (Toque em uma das faces dela)</i>")
TEXT(TutorialSubstanceMoveBehavior, "<i>Dê à substância um comportamento Mover.</i>")
TEXT(TutorialSubstanceEditDirection,
     "No começo a plataforma se move para o Norte. <i>Toque na propriedade Em direção a para mudar a "
     "direção.</i>")
TEXT(TutorialSubstanceSetDirection, "<i>Escolha uma direção que atravesse o buraco.</i>")
TEXT(TutorialSubstancePlayTest,
     "<i>Jogue o seu jogo para testar.</i> A plataforma se move para sempre em uma direção, o que ainda não é "
     "muito útil.")
TEXT(TutorialSubstanceOnOff,
     "Um comportamento pode ficar ativo só com o sensor Lig, só com o sensor Deslig, ou sempre. Essa é a "
     "condição do comportamento.")
TEXT(TutorialSubstanceMoveOpposite,
     "<i>Adicione um segundo comportamento Mover que mova a plataforma na direção oposta.</i>")
TEXT(TutorialSubstanceBehaviorConditions,
     "<i>Coloque a condição de um comportamento Mover em Lig e a do outro em Deslig.</i>")
TEXT(TutorialSubstanceSensor,
     "Agora a plataforma precisa de um sensor que ligue e desligue. <i>Dê à substância um sensor Pulso.</i>")
TEXT(TutorialSubstanceTime,
     "<i>Coloque o Tempo desligado e o Tempo ligado do sensor Pulso acima de 1 segundo,</i> para que a "
     "plataforma vá mais longe.")
TEXT(TutorialSubstancePlayFinal, "<i>Jogue o seu jogo de novo.</i> Agora a plataforma vai e volta.")
TEXT(TutorialSubstanceNext, "Em seguida, experimente o tutorial Objetos para aprender sobre objetos e alvos.")

// Objetos.
TEXT(TutorialObjectSelect, "<i>Toque no botão destacado para criar um objeto.</i>")
TEXT(TutorialObjectCreate, "<i>Escolha Bola na aba Objeto.</i>")
TEXT(TutorialObjectExplain,
     "Objetos não são feitos de blocos. Mova esta bola com as setas e gire-a com o anel amarelo.")
TEXT(TutorialObjectReselect, "<i>Selecione a bola para continuar. (Toque nela)</i>")
TEXT(TutorialObjectPaint, "<i>Toque no ícone do rolo de pintura e dê à bola outro material.</i>")
TEXT(TutorialObjectAddMove, "<i>Dê à bola um comportamento Mover.</i>")
TEXT(TutorialObjectFollowPlayer,
     "<i>Faça a bola ir até o jogador: toque em Em direção a, escolha \"Escolher objeto...\" e toque no "
     "jogador.</i>")
TEXT(TutorialObjectPlayTest, "<i>Jogue o seu jogo.</i> A bola segue você aonde você for.")
TEXT(TutorialObjectSensor, "<i>Dê à bola um sensor Toque.</i>")
TEXT(TutorialObjectTouchPlayer,
     "<i>Toque no Filtro do sensor, escolha \"Objeto específico\" e escolha o jogador.</i> Agora o sensor só "
     "liga quando a bola toca no jogador.")
TEXT(TutorialObjectAddTargetedBehavior,
     "<i>Toque em \"Comportamento\", depois no botão \"Alvo\" e escolha o jogador. Então escolha Ferir/Curar "
     "na aba \"Vida\".</i>")
TEXT(TutorialObjectIncorrectTarget,
     "O comportamento Ferir/Curar não tem o jogador como alvo. <i>Remova-o e adicione de novo, escolhendo "
     "antes o jogador com o botão \"Alvo\".</i>")
TEXT(TutorialObjectTargetExplain,
     "O comportamento pertence à bola e liga com o sensor da bola, mas age sobre o seu alvo: o jogador.")
TEXT(TutorialObjectHurtOn,
     "<i>Coloque a condição do comportamento Ferir/Curar em Lig,</i> para que ele só fira enquanto a bola "
     "toca no jogador.")
TEXT(TutorialObjectHurtRate,
     "Por enquanto ele fere uma vez por toque. <i>Defina um Intervalo, para que continue ferindo a cada "
     "poucos segundos.</i>")
TEXT(TutorialObjectPlayFinal, "<i>Jogue o seu jogo e tente fugir da bola!</i>")
TEXT(TutorialObjectCharacterBehavior,
     "A bola voa pelo ar para seguir você. <i>Dê a ela um comportamento Personagem,</i> para que a gravidade "
     "a mantenha no chão.")
TEXT(TutorialObjectNext,
     "Você terminou o tutorial! Experimente os tutoriais de Lógica do Jogo em seguida, ou veja os mundos de "
     "demonstração na Ajuda.")

// Dicas e atalhos.
TEXT(TutorialTipsMessage,
     "•  Toque duas vezes para selecionar uma parede inteira.\n"
     "•  Toque três vezes em uma face para selecionar todas as faces ligadas a ela.\n"
     "•  Toque três vezes em uma substância para selecionar a substância inteira.\n"
     "•  A propriedade Raio X de uma substância a deixa transparente no editor, para você trabalhar atrás "
     "dela. O jogo não muda.\n"
     "•  O painel de pintura guarda as suas cinco pinturas mais recentes, para uso rápido.\n"
     "•  Deslize as faces selecionadas ao longo de uma parede com as setas para mover a pintura delas.\n"
     "•  A seção Selecionar do menu seleciona por pintura, por etiqueta e por conexões.\n"
     "•  Selecione vários objetos para mudar as propriedades de todos de uma vez.")

#undef TEXT

}  // namespace zx
