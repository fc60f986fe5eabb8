/*
 * Lays out Citibank's two fixed-width records as tables of named fields, with first and last
 * position, kind and, for constants, the value itself. The record writers open a Record on one of
 * these tables and set its fields by name, so a field renamed here must be renamed in their set
 * calls too. Both tables run without a gap, one to position 600 and the other to 100.
 */
#include "bankfiles/records/citibank/CitibankLeiaute.h"

namespace zelva::citibank::leiaute {

using layout::Kind;

const RecordKind& pagamento()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The blank and zero areas carry numbers in their names to keep the names distinct. A
    // field's width is last less first plus one: "Nome do favorecido" at 167-246 holds 80
    // characters, the limit its writer passes.
    static const RecordKind k("PAY (Citibank)", {
        {"Tipo de registro", 1, 3, Kind::Alfa, "PAY"},
        {"Código do país", 4, 6, Kind::Num, "076"},
        {"Conta da empresa", 7, 16, Kind::Num},
        {"Data do pagamento", 17, 22, Kind::DataAAMMDD},
        {"Código de compensação", 23, 25, Kind::Num},
        {"Número do item", 26, 40, Kind::Num},
        {"Número sequencial", 41, 48, Kind::Num},
        {"CPF/CNPJ do favorecido", 49, 62, Kind::Num},
        {"Moeda", 63, 65, Kind::Alfa, "BRL"},
        {"Brancos 1", 66, 75, Kind::Alfa},
        {"Valor do pagamento", 76, 90, Kind::Valor},
        {"Zeros 1", 91, 96, Kind::Num},
        {"Brancos 2", 97, 156, Kind::Alfa},
        {"Zeros 2", 157, 162, Kind::Num},
        {"Tipo de documento", 163, 164, Kind::Num},
        {"Fixo 01", 165, 166, Kind::Num, "01"},
        {"Nome do favorecido", 167, 246, Kind::AlfaMaiusculas},
        {"Endereço do favorecido", 247, 276, Kind::AlfaMaiusculas},
        {"Cidade do favorecido", 277, 291, Kind::AlfaMaiusculas},
        {"UF do favorecido", 292, 293, Kind::AlfaMaiusculas},
        {"CEP do favorecido", 294, 301, Kind::Num},
        {"Zeros 3", 302, 312, Kind::Num},
        // A payee at Citibank itself leaves these four as zeros and blanks.
        {"Banco do favorecido", 313, 315, Kind::Num},
        {"Agência do favorecido", 316, 319, Kind::Num},
        {"Brancos 3", 320, 323, Kind::Alfa},
        {"Conta do favorecido", 324, 338, Kind::Num},
        {"Brancos 4", 339, 339, Kind::Alfa},
        {"Fixo 01 2", 340, 341, Kind::Num, "01"},
        {"Brancos 5", 342, 388, Kind::Alfa},
        {"Zeros 4", 389, 433, Kind::Num},
        {"Conta Citibank do favorecido", 434, 443, Kind::Num},
        {"Indicador Citibank", 444, 445, Kind::Num},
        {"Filial de destino", 446, 448, Kind::Num},
        {"Linha digitável", 449, 498, Kind::Num},
        {"Brancos 6", 499, 600, Kind::Alfa},
    });
    return k;
}

const RecordKind& trailer()
{
    // The count of payments stands twice, at 4-18 and 49-63, as two separate fields; the writer
    // has to set both.
    static const RecordKind k("TRL (Citibank)", {
        {"Tipo de registro", 1, 3, Kind::Alfa, "TRL"},
        {"Quantidade de pagamentos", 4, 18, Kind::Num},
        {"Valor total", 19, 33, Kind::Valor},
        {"Zeros", 34, 48, Kind::Num},
        {"Quantidade de pagamentos 2", 49, 63, Kind::Num},
        {"Brancos", 64, 100, Kind::Alfa},
    });
    return k;
}

}  // namespace zelva::citibank::leiaute
