#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QStringView>
#include <QVariant>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

// What the payment-modality editor decides about the FEBRABAN codes typed,
// pasted or read into it, without a widget or a database: the checks of its
// boleto and collection fields with their messages, the decoding of a
// collection code, the spreading of a boleto code into the record through
// the bar-code type's field map, and which field of which tab takes a code
// for each paying bank. The verdicts themselves are the frame's
// (CheckDigits), the one place they live.
namespace zelva {

// Why an exit rule refuses a text: its message, shown as an error dialog (a
// warning where advertencia is set) before the handler ends silently.
struct RecusaCodigo {
    QString mensagem;
    bool advertencia = false;
};

// The items of the tabs' layout groups: "Código de Barra" (0) and "Linha
// Digitável" (1).
inline constexpr int kLayoutCodigoBarra = 0;
inline constexpr int kLayoutLinhaDigitavel = 1;

// The check of a boleto field when the user leaves it, in the tab's layout.
// Layout 1 takes a boleto's 47-digit line or a bill's 48-digit line, layout
// 0 a 44-digit boleto bar code or collection code, each by its own rule; a
// text of another length is refused for its length, a valid length with a
// wrong digit for its digits. An empty text passes. A character that is not
// a digit raises EConvertError.
[[nodiscard]] std::optional<RecusaCodigo> VerificaCodigoBoleto(QStringView texto, int layout);

// One row of zelva_fin.V_Config_Boleto for the record's bar-code type and
// the tab's layout: the modality column filled by the slice of POSICAO
// (1-based) and TAMANHO characters of the code. Rows come in ORDEM order.
struct CampoBoleto {
    QString nomeCampo;
    QString descricao;
    int posicao = 0;
    int tamanho = 0;
};

// The value a column takes from a code: text, or for a number column its
// amount.
struct ValorCampoBoleto {
    QString coluna;
    QString texto;
    std::optional<Currency> valor;
};

struct CamposDoCodigo {
    std::optional<RecusaCodigo> recusa;
    // Every column the rows name, in the order they first appear, with its
    // new value (each is cleared first, so nothing of an earlier code stays).
    std::vector<ValorCampoBoleto> valores;
};

// What Enter in a boleto field writes into the record (SetarCodBarraBoleto):
// nothing for an empty text or "!"; a refusal when the text is not a valid
// code for the layout (the check of VerificaCodigoBoleto, so a wrong code is
// never spread) or is shorter than the last mapped position; else each
// column's slices joined in order. VALOR_DOCUMENTO takes its first slice as
// cents; another number column its slice as a number; a number column named
// again takes its value ("0.##") followed by the next slice. numerica tells
// the number columns of the record.
[[nodiscard]] CamposDoCodigo CamposDoCodigoBoleto(QStringView texto, int layout, const std::vector<CampoBoleto>& campos,
                                                  const std::function<bool(const QString&)>& numerica);

// The text the boleto field grid shows for a column's value: a number as
// "0.##" with the decimal comma, any other value as its text, a single blank
// for nothing.
[[nodiscard]] QString TextoCampoBoleto(const QVariant& valor, bool numerica);

// A collection code taken apart (DecodificaCodigoBarra), fields in the
// system's order.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    // Positions 1-11, 12-22, 23-33 and 34-44 of the code, each followed by
    // its check digit.
    QString linhaDigitavelBloco1;
    QString linhaDigitavelBloco2;
    QString linhaDigitavelBloco3;
    QString linhaDigitavelBloco4;
    TDateTime DataVencimento = 0;  // 0: none
    Currency Valor;
};

// Checks and decodes a collection code typed into a bills-and-taxes tab:
// refused unless it is exactly 44 digits and valid by the collection rule;
// else the record is filled. The due date is the free field's first eight
// digits (yyyymmdd; the free field starts at position 24 for segment 6, at
// 20 otherwise) when they are a date not before the title's emission date.
[[nodiscard]] std::optional<RecusaCodigo> DecodificaCodigoBarra(QStringView codigo, TDateTime dataEmissao,
                                                                TCodBarFEBRABAN& resultado);

// Whether a due date can be read from a collection code (exactly 44
// characters) by the rule above; one equal to the emission date counts.
[[nodiscard]] bool VerificaDataCodigoBarraArrecadacao(QStringView codigo, TDateTime dataEmissao);

// The check of a collection line's block when the user leaves it (in layout
// 1 only; an empty block passes): 12 digits, block 1 first, its digit by
// the modulus of block 1's value kind. When the four blocks make 48 digits,
// codigoBarra is the code they stand for, which the tab's bar-code exit then
// decodes.
struct BlocoArrecadacao {
    std::optional<RecusaCodigo> recusa;
    QString codigoBarra;
};
[[nodiscard]] BlocoArrecadacao VerificaBlocoArrecadacao(const std::array<QString, 4>& blocos, int bloco, int layout);

// The fields of a paying bank's tabs that take a code, as the editor names
// them: the boleto tab (page, code field, layout group, the supplier-bank
// field that must be filled first, the reader's lamp and its label), and
// the bills-and-taxes tab where the bank has one (bar-code field, the four
// blocks, layout group, due date, value, lamp and label). Empty names where
// the tab has no such control.
struct CaixasCodigoBanco {
    int banco = 0;
    bool cnab240 = false;  // bank 237: the CNAB 240 tab, else the Pagfor one
    const char* abaBoleto = "";
    const char* caixaBoleto = "";
    const char* layoutBoleto = "";
    const char* bancoFornecedor = "";
    const char* lampadaBoleto = "";
    const char* rotuloBoleto = "";
    const char* caixaArrecadacao = "";
    std::array<const char*, 4> blocos = {"", "", "", ""};
    const char* layoutArrecadacao = "";
    const char* vencimentoArrecadacao = "";
    const char* valorArrecadacao = "";
    const char* lampadaArrecadacao = "";
    const char* rotuloArrecadacao = "";
};

// Every bank with such tabs, in the order of the editor's page control.
[[nodiscard]] const std::vector<CaixasCodigoBanco>& TabelaCaixasCodigo();
// The tabs of a paying bank (the CNAB 240 ones for 237 when its layout is
// "CNAB 240"); nothing for a bank without them.
[[nodiscard]] const CaixasCodigoBanco* CaixasCodigoDoBanco(int banco, const QString& leiaute);

}  // namespace zelva
