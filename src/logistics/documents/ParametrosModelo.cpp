/*
 * Maps a parameter's TIPO to a screen control and to a query type, and computes where the controls
 * of each parameter go. CalculaLayout only does arithmetic on rectangles and heights; the caller
 * creates the widgets.
 */
#include "logistics/documents/ParametrosModelo.h"

namespace zelva::documentos {

namespace {

constexpr int kLinha = 25;
constexpr int kAlturaLista = 50;
constexpr int kAlturaCampo = 21;
constexpr int kAlturaRotulo = 17;
constexpr int kLarguraBotao = 23;
constexpr int kLarguraDescricao = 300;
// A list's row takes one row more, and the box three pixels past that for
// the list's frame.
constexpr int kCrescimentoLista = 28;

}  // namespace

CampoParametro CampoDoTipo(const QString& tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t == u"CARACTER" || t == QStringLiteral("NUMÉRICO"))
        return CampoParametro::Texto;
    if (t == u"DATA")
        return CampoParametro::Data;
    if (t == u"LISTA DE VALORES")
        return CampoParametro::Lista;
    return CampoParametro::SoRotulo;
}

// Compares without trimming or folding case, unlike CampoDoTipo: "DATA" gets a date field there
// but Unknown here.
db::FieldType TipoConsultaDoTipo(const QString& tipo)
{
    if (tipo == u"Caracter")
        return db::FieldType::String;
    if (tipo == QStringLiteral("Numérico"))
        return db::FieldType::Float;
    if (tipo == u"Data")
        return db::FieldType::DateTime;
    return db::FieldType::Unknown;
}

LayoutParametros CalculaLayout(const std::vector<LinhaParametro>& parametros, int alturaDisplay, int alturaTela)
{
    LayoutParametros layout;
    layout.alturaGrupo = kAlturaGrupoVazio;
    layout.alturaTela = alturaTela;
    const int limite = alturaDisplay - 70;
    // The group takes each step, while the screen takes a step whole or not at all. With a display
    // of 768 the limit is 698, so a screen at 690 stays there when 25 is asked.
    const auto cresce = [&](int pixels) {
        layout.alturaGrupo += pixels;
        if (limite >= layout.alturaTela + pixels)
            layout.alturaTela += pixels;
    };
    int topo = 0;
    for (const LinhaParametro& p : parametros) {
        cresce(kLinha);
        topo += kLinha;
        PosicaoParametro posicao;
        posicao.rotulo = QRect(2, topo + 3, 100, kAlturaRotulo);
        if (p.campo != CampoParametro::SoRotulo) {
            const bool lista = p.campo == CampoParametro::Lista;
            posicao.campo = QRect(104, topo, p.tamanho, lista ? kAlturaLista : kAlturaCampo);
            if (p.pesquisa) {
                posicao.botao = QRect(104 + p.tamanho, topo, kLarguraBotao, kAlturaCampo);
                if (!lista)
                    posicao.descricao = QRect(104 + p.tamanho + 25, topo + 3, kLarguraDescricao, kAlturaRotulo);
            }
            // The second row is added to topo after the list is placed. A text field and then a
            // list stand at 25 and 50, the next row at 100, and the group ends at 25 + 25 + 25 +
            // 28 = 103.
            if (lista) {
                topo += kLinha;
                cresce(kCrescimentoLista);
            }
        }
        layout.linhas.push_back(posicao);
    }
    return layout;
}

}  // namespace zelva::documentos
