#pragma once

#include <vector>

#include <QRect>
#include <QString>

#include "platform/database/Connection.h"

namespace zelva::documentos {

// What a model's parameter is on the screen, by its upper-cased TIPO.
enum class CampoParametro {
    Texto,    // "CARACTER" and "NUMÉRICO": a text field, VALOR_DEFAULT its text
    Data,     // "DATA": a date field, today its value
    Lista,    // "LISTA DE VALORES": a list of values, one a line
    SoRotulo  // anything else: the caption alone
};
[[nodiscard]] CampoParametro CampoDoTipo(const QString& tipo);

// The type a query's parameter of the model takes, by the exact TIPO:
// "Caracter" text, "Numérico" a number, "Data" a date; any other (another
// letter case among them) leaves the parameter as the query declares it.
[[nodiscard]] db::FieldType TipoConsultaDoTipo(const QString& tipo);

// One visible parameter as the screen lays it out.
struct LinhaParametro {
    CampoParametro campo = CampoParametro::Texto;
    int tamanho = 0;        // TAMANHO: the field's width in pixels
    bool pesquisa = false;  // PESQUISA_DESCRICAO = 1
};

// Where its controls stand in the parameters' group box; a rectangle is
// empty for a control the parameter has not.
struct PosicaoParametro {
    QRect rotulo;
    QRect campo;
    QRect botao;
    QRect descricao;
};

struct LayoutParametros {
    std::vector<PosicaoParametro> linhas;
    int alturaGrupo = 0;
    int alturaTela = 0;
};

// The group box with no parameter and the screen around it.
inline constexpr int kAlturaGrupoVazio = 25;
inline constexpr int kAlturaTelaVazia = 145;

// The rows of the parameters, 25 pixels each (a list 25 more), in the
// group box that grows with them; the screen grows as much while it stays
// within the display's height less 70 pixels, and rows past that lie below
// what shows. Captions at the left, 100 wide, 3 below their row's top;
// fields at 104; a search button at the field's right edge and the
// description 25 pixels past it.
[[nodiscard]] LayoutParametros CalculaLayout(const std::vector<LinhaParametro>& parametros, int alturaDisplay,
                                             int alturaTela = kAlturaTelaVazia);

}  // namespace zelva::documentos
