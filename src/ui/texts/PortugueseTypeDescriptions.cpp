// The Portuguese help texts of the types. Modes are named in quotes by the words that their
// selector shows, which are not translated.
#include "ui/texts/PortugueseStrings.h"

namespace zx {

// Builds the help text of each type in ZX_TYPE_DESCRIPTIONS as a const member that returns a view
// of one joined literal, so a call allocates and formats nothing. A name declared by that list but
// left without a TEXT line here still compiles in this file, but the build then fails at link
// time, because the virtual override has no body. Paragraphs are parted by an empty "\n" piece
// after a line that ends in "\n", and the last line of a text has no break. Property names stand
// in <b> pairs, and a pair may run across two literals, as <b>Tempo desligado</b> does in
// PulseLongDesc.
#define TEXT(name, text)                               \
    std::string_view PortugueseStrings::name() const { \
        return text;                                   \
    }

// The entries from here on keep the order of ZX_TYPE_DESCRIPTIONS, which makes a missing one easy
// to spot; the compiler accepts them in any order. The comma after the name separates the two
// macro arguments. Commas inside quotes do not split them, so ScaleLongDesc can write 0,5 with the
// Portuguese decimal comma and still pass a single text. A comma between two literals would
// instead make a third argument, which TEXT rejects. Quotes within a text need a backslash, as in
// \"Impulse\", or the literal would end there.
TEXT(SubstanceLongDesc,
     "O ponto de Pivô é usado como centro de rotação/escala e como ponto de alvo para outros comportamentos.")

TEXT(BallLongDesc, "Use o botão Pintar para mudar a cor/material")

// Sensores.

TEXT(DelayLongDesc,
     "Segue o objeto de <b>Entrada</b>, mas com atraso. O sensor liga quando a entrada fica ligada por "
     "<b>Tempo ligado</b> segundos, e desliga quando ela fica desligada por <b>Tempo desligado</b> segundos. "
     "Se a entrada voltar antes do tempo acabar, nada acontece.\n"
     "\n"
     "<b>Começar ligado?</b> faz o sensor começar o jogo ligado; ele desliga depois do <b>Tempo desligado</b>, "
     "a menos que a entrada ligue.\n"
     "\n"
     "Ativadores: os ativadores da entrada, cada um adicionado e removido com os mesmos atrasos")

TEXT(InCameraLongDesc,
     "Liga enquanto o objeto está na tela do jogador e a no máximo <b>Distância máxima</b>. Estar atrás de "
     "uma parede não importa, só estar no campo de visão.\n"
     "\n"
     "O objeto precisa ter um comportamento Visível ativo, senão nunca pode ser visto.\n"
     "\n"
     "Ativador: o jogador")

TEXT(ThresholdLongDesc,
     "Conta quantas das suas <b>Entradas</b> estão ligadas. Cada entrada conta +1, ou -1 quando é negativa. "
     "O sensor fica ligado enquanto o total for pelo menos o <b>Limite</b>.\n"
     "\n"
     "Com limite 1, ele liga quando qualquer entrada está ligada; com limite igual ao número de entradas, só "
     "quando todas estão. Entradas negativas o mantêm desligado.\n"
     "\n"
     "Ativadores: os ativadores das entradas positivas, menos os das entradas negativas")

TEXT(InRangeLongDesc,
     "Liga enquanto um objeto que passa pelo <b>Filtro</b> está a menos de <b>Distância</b> do centro deste "
     "objeto. Ele nunca detecta a si mesmo.\n"
     "\n"
     "Ativadores: todos os objetos no alcance")

TEXT(MotionLongDesc,
     "Liga enquanto o objeto se move a pelo menos <b>Velocidade mínima</b> (unidades por segundo) e gira a "
     "pelo menos <b>Vel. angular mínima</b> (graus por segundo).\n"
     "\n"
     "<b>Direção</b> só conta o movimento até 45 graus dessa direção. Deixe em Qualquer para contar o "
     "movimento em todas as direções.")

TEXT(PulseLongDesc,
     "Liga e desliga sem parar: ligado por <b>Tempo ligado</b> segundos, depois desligado por <b>Tempo "
     "desligado</b> segundos. Sem <b>Começar ligado?</b>, cada ciclo começa pela parte desligada.\n"
     "\n"
     "Com uma <b>Entrada</b>, o pulso espera desligado até a entrada ligar. Ele só começa outro ciclo se a "
     "entrada ainda estiver ligada quando um ciclo termina, então um toque rápido na entrada dá um pulso só.")

TEXT(RandomPulseLongDesc,
     "Liga e desliga ao acaso. A cada vez, fica desligado por um tempo aleatório dentro do intervalo de "
     "<b>Tempo desligado</b> e ligado por um tempo aleatório dentro do intervalo de <b>Tempo ligado</b>, em "
     "segundos.\n"
     "\n"
     "Tempos curtos saem tanto quanto os longos, então mesmo um intervalo grande, como de 1 a 100, dá muitas "
     "mudanças rápidas.")

TEXT(TapLongDesc,
     "Liga enquanto o jogador toca e segura o objeto, a no máximo <b>Distância máxima</b>.\n"
     "\n"
     "O objeto precisa ser Sólido para detectar um toque, mas não precisa ser Visível.\n"
     "\n"
     "Ativador: o jogador")

TEXT(ToggleLongDesc,
     "Lembra o seu estado. Liga quando a <b>Entrada para ligar</b> liga, desliga quando a <b>Entrada para "
     "desligar</b> liga, e fora isso fica como está. Quando as duas entradas ligam juntas, ele passa para o "
     "estado oposto.\n"
     "\n"
     "<b>Começar ligado?</b> faz ele começar o jogo ligado.\n"
     "\n"
     "Ativadores: os ativadores da entrada para ligar no momento em que o sensor ligou")

TEXT(TouchLongDesc,
     "Liga enquanto o objeto toca em outro objeto que passa pelo <b>Filtro</b>.\n"
     "\n"
     "•  <b>Velocidade mínima:</b> só conta um toque que começa pelo menos com essa velocidade.\n"
     "•  <b>Direção:</b> só conta um toque de um objeto que se move até 45 graus dessa direção.\n"
     "\n"
     "Um objeto sólido detecta os objetos que batem nele; um objeto que não é Sólido detecta tudo o que "
     "passa por dentro dele.\n"
     "\n"
     "Ativadores: todos os objetos que estão tocando nele")

// Comportamentos.

TEXT(CarryableLongDesc,
     "Toque no objeto durante o jogo para pegá-lo e carregá-lo à sua frente. Toque de novo para soltá-lo.\n"
     "\n"
     "•  <b>Velocidade do arremesso</b>: quando é maior que 0, o segundo toque arremessa o objeto com essa "
     "velocidade em vez de soltá-lo.\n"
     "•  <b>Ângulo do arremesso</b>: quantos graus acima da frente o objeto é arremessado.")

TEXT(CharacterLongDesc,
     "Como na Física, o objeto cai com a gravidade e colide com outros objetos, mas fica sempre de pé e não "
     "pode ser derrubado. Um comportamento Mover o faz andar pelo chão, enquanto a gravidade o mantém lá.\n"
     "\n"
     "<b>Densidade</b> define o peso de cada bloco dele e, assim, se ele flutua na água.")

TEXT(CloneLongDesc,
     "Cada vez que o comportamento é ativado, ele faz uma cópia do objeto, com todos os seus sensores e "
     "comportamentos.\n"
     "\n"
     "A cópia aparece onde o objeto está, ou na posição do objeto <b>Para</b> quando ele é definido. Com "
     "<b>Relativo a</b>, a cópia fica à mesma distância de <b>Para</b> que o objeto está de <b>Relativo "
     "a</b>.")

TEXT(ForceLongDesc,
     "Só funciona em objetos com um comportamento Física.\n"
     "\n"
     "•  O modo \"Impulse\" aplica um impulso instantâneo quando o comportamento é ativado.\n"
     "•  O modo \"Continuous\" aplica a força continuamente enquanto o comportamento está ativo.\n"
     "•  <b>Ignorar massa</b> ajusta a força para compensar a massa do objeto.\n"
     "•  <b>Parar objeto antes</b> para qualquer movimento do objeto antes de aplicar a força.")

TEXT(HaloLongDesc,
     "Adiciona um brilho suave em volta do centro do objeto, como a névoa em volta de uma lâmpada à noite.\n"
     "\n"
     "<b>Tamanho</b> define até onde o brilho vai e <b>Cor</b> a sua cor. Para uma lâmpada que também "
     "ilumine a sala em volta, adicione também um comportamento Luz.")

TEXT(HurtHealLongDesc,
     "Muda a saúde do objeto em <b>Quantidade</b> quando é ativado: uma quantidade negativa fere, uma "
     "positiva cura. Quando a saúde chega a 0, o objeto morre.\n"
     "\n"
     "•  <b>Intervalo</b>: repete a cada tantos segundos enquanto o comportamento está ativo. Com 0, age uma "
     "vez a cada ativação.\n"
     "•  <b>Manter entre</b>: só age enquanto a saúde está dentro dessa faixa, e nunca a leva para fora. Um "
     "mínimo acima de 0 fere sem matar.")

TEXT(LightLongDesc,
     "Uma luz que brilha em todas as direções a partir do centro do objeto.\n"
     "\n"
     "•  <b>Tamanho</b>: até onde a luz chega.\n"
     "•  <b>Cor</b> e <b>Intensidade</b>: a cor e o brilho da luz.\n"
     "•  <b>Sombras?</b>: os objetos fazem sombra com essa luz. Sombras dão mais trabalho, então use-as em "
     "poucas luzes.")

TEXT(LookAtLongDesc,
     "Vira o objeto para uma direção ou para outro objeto.\n"
     "\n"
     "•  <b>Em direção a</b>: a direção ou o objeto para onde olhar.\n"
     "•  <b>Frente</b>: o lado do objeto que deve ficar virado para lá.\n"
     "•  <b>Velocidade</b>: a rapidez com que o objeto vira, em graus por segundo.\n"
     "•  <b>Guinada</b> vira para a esquerda e a direita, <b>Arremesso</b> inclina para cima e para baixo. "
     "Desligue Arremesso para manter o objeto nivelado.")

TEXT(MoveLongDesc,
     "Move o objeto a <b>Velocidade</b> unidades por segundo, em uma direção ou até outro objeto.\n"
     "\n"
     "<b>Em direção a</b> pode ser uma direção do mundo, uma direção Local (a do próprio objeto, que gira com "
     "ele), Aleatório (uma direção nova a cada ativação) ou um objeto, que ele segue até parar em cima dele.")

TEXT(MoveWithLongDesc,
     "Leva o objeto junto com o objeto <b>Pai</b>, como se os dois estivessem colados. A distância entre eles "
     "fica como era quando o comportamento foi ativado.\n"
     "\n"
     "Com <b>Seguir rotação?</b>, o objeto também gira quando o pai gira, dando a volta em torno dele.")

TEXT(PhysicsLongDesc,
     "Move o objeto pelas leis da física: ele cai, colide com outros objetos e pode ser empurrado por eles, "
     "pelo jogador e por comportamentos Força.\n"
     "\n"
     "•  <b>Densidade</b>: o peso de cada bloco do objeto. Ele flutua na água mais densa que ele e afunda na "
     "água mais leve.\n"
     "•  <b>Gravity?</b>: desligue para deixar o objeto flutuar no ar.")

TEXT(ReflectorLongDesc,
     "Adiciona reflexos do ambiente às superfícies brilhantes por perto, para metal, vidro e água mais "
     "realistas. Os reflexos são vistos a partir do centro do objeto, então coloque-o no meio da área.\n"
     "\n"
     "•  <b>Alcance</b>: o tamanho da área que ele cobre.\n"
     "•  <b>Intensidade</b>: a força dos reflexos.\n"
     "•  <b>Tempo real?</b>: atualiza os reflexos a cada quadro, para que mostrem as coisas que se movem. "
     "Isso é pesado e pode deixar o jogo lento!\n"
     "\n"
     "Sem Tempo real, os reflexos são capturados uma vez a cada ativação do comportamento.")

TEXT(ScaleLongDesc,
     "Muda o tamanho do objeto enquanto o comportamento está ativo, e devolve o tamanho antigo quando ele "
     "desliga.\n"
     "\n"
     "<b>Fator</b> é o tamanho em cada um dos três eixos: 1 é o tamanho normal, 2 o dobro, 0,5 a metade.")

TEXT(SoundLongDesc,
     "Toca um som que é ouvido igual em todo o mundo.\n"
     "\n"
     "• \"Once\" toca o som desde o início cada vez que o comportamento é ativado, e para quando ele "
     "desliga.\n"
     "• \"1shot\" toca o som até o fim cada vez que o comportamento é ativado, mesmo por cima de si mesmo.\n"
     "• \"Loop\" repete o som desde o início enquanto o comportamento está ativo.\n"
     "• \"Bkgnd\" mantém o som tocando o jogo todo, mas ele só é ouvido enquanto o comportamento está ativo.\n"
     "\n"
     "<b>Volume</b> é em porcentagem. <b>Entrada gradual</b> e <b>Saída gradual</b> são em segundos.\n"
     "\n"
     "Formatos suportados: MP3, WAV, OGG, AIF, XM, IT")

TEXT(Sound3DLongDesc,
     "Toca um som a partir da posição do objeto: ele é mais alto de perto e vem do lado do objeto.\n"
     "\n"
     "•  O modo \"Point\" toca o som a partir de um único ponto.\n"
     "•  O modo \"Ambient\" espalha o som à sua volta, para chuva, vento ou uma multidão.\n"
     "•  <b>Distância</b>: o som diminui a partir do volume máximo na distância mínima, e fica mudo além da "
     "máxima.\n"
     "\n"
     "<b>Modo de reprodução</b> funciona como no comportamento Som.")

TEXT(SpinLongDesc,
     "Gira o objeto em volta do <b>Eixo</b> sem parar, a <b>Velocidade</b> graus por segundo. Uma velocidade "
     "negativa gira para o outro lado, e um eixo Local gira junto com o objeto.")

TEXT(TeleportLongDesc,
     "Move o objeto na hora para a posição do objeto <b>Para</b> cada vez que o comportamento é ativado.\n"
     "\n"
     "Com <b>Relativo a</b>, o objeto mantém a sua distância daquele objeto: ele se desloca o quanto "
     "<b>Para</b> está longe de <b>Relativo a</b>. Objetos vazios são bons marcadores para os dois.")

TEXT(WaterLongDesc,
     "Faz uma substância se comportar como água: o jogador pode nadar nela, e objetos com comportamento "
     "Física ou Personagem flutuam ou afundam nela.\n"
     "\n"
     "<b>Densidade</b>: objetos menos densos que a água flutuam, os mais densos afundam.")

#undef TEXT

}  // namespace zx
