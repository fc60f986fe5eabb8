/*
 * Builds the position tables of Unibanco's 320-position payment file: a header, nine forms of
 * detail and a trailer. Each detail is put together by comConta, which places the company's
 * account in front and the sequence number at the end, around the parts that the form passes in.
 * Most forms also share the blocks for the operation and for the dates, so a change to one of
 * those reaches several records at once. Each table is built at the first call of its function and
 * then kept, and callers receive a reference to it.
 */
#include "bankfiles/records/unibanco/UnibancoLeiaute.h"

#include <vector>

namespace zelva::unibanco::leiaute {

using layout::Field;
using layout::Kind;

namespace {

using Fields = std::vector<Field>;

// Every detail starts with the company's account.
Fields comConta(const char* tipo, std::initializer_list<Fields> partes)
{
    // Positions 1-12. The record type is the only one of these that varies: detalhe30 passes "1",
    // the other forms "2".
    Fields all = {
        {"Tipo de registro", 1, 1, Kind::Alfa, tipo},
        {"Agência da empresa", 2, 5, Kind::Num},
        {"Conta da empresa", 6, 11, Kind::Num},
        {"Dígito da conta da empresa", 12, 12, Kind::Num},
    };
    // The parts are appended as they come, with no sorting or check. Together they have to cover
    // 13-314 by rising position, without gap or overlap, since the fields around them are fixed.
    for (const Fields& p : partes)
        all.insert(all.end(), p.begin(), p.end());
    // Added here rather than by each form, so that the number stands at 315-320 in every detail,
    // as it does in the header and the trailer.
    all.push_back({"Número sequencial", 315, 320, Kind::Num});
    return all;
}

// Positions 51-67 and 83-94 of a "2" record.
const Fields kOperacao = {
    {"Fixo 40", 51, 52, Kind::Alfa, "40"},
    {"Tipo de operação", 53, 53, Kind::Num},
    {"Finalidade", 54, 54, Kind::Num},
    {"Valor", 55, 67, Kind::Valor},
};
// Kept apart from kOperacao because positions 68-82 lie between them and vary: the payment forms
// put the item number there, the tax forms the taxpayer's identification. Both dates are six
// digits, day first. Like kOperacao, this vector is filled during static initialization, so the
// detail functions must not be called from another unit's static initializer.
const Fields kDatas = {
    {"Data da gravação", 83, 88, Kind::DataDDMMAA},
    {"Data do pagamento", 89, 94, Kind::DataDDMMAA},
};

}  // namespace

// The company's account stands at 26-36 here and not at 2-12 as in the details, which is why the
// header is written out in full instead of going through comConta. Its sequence number is the
// constant 000001, as it is the first record.
const RecordKind& header()
{
    static const RecordKind k("Header (Unibanco)", {
        {"Tipo de registro", 1, 1, Kind::Alfa, "0"},
        {"Identificação remessa/retorno", 2, 2, Kind::Alfa, "1"},
        {"Literal remessa", 3, 9, Kind::Alfa, "REMESSA"},
        {"Código do serviço", 10, 11, Kind::Alfa, "08"},
        {"Literal do serviço", 12, 25, Kind::Alfa, "CONTAS A PAGAR"},
        {"Agência da empresa", 26, 29, Kind::Num},
        {"Conta da empresa", 30, 35, Kind::Num},
        {"Dígito da conta da empresa", 36, 36, Kind::Num},
        {"Nome da empresa", 37, 66, Kind::AlfaMaiusculas},
        {"Banco", 67, 84, Kind::Alfa, "409UNIBANCO"},
        {"Data da gravação", 85, 90, Kind::DataDDMMAA},
        {"Brancos", 91, 314, Kind::Alfa},
        {"Número sequencial", 315, 320, Kind::Num, "000001"},
    });
    return k;
}

// Positions 125-168 are a bill's barcode taken apart in its own order: bank (3), currency digit 9
// (1), check digit (1), due-date factor (4), value (10) and free field (25), 44 in all. The writer
// has to split the barcode accordingly. The document value therefore has 10 digits, while the
// amount paid in kOperacao has 13, and the two may differ. The due date at 242-247 is a field of
// its own besides the factor.
const RecordKind& detalhe31()
{
    static const RecordKind k("Detalhe 31 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 32, Kind::Alfa},
        {"Banco do favorecido", 33, 36, Kind::Num},
        {"Brancos 2", 37, 50, Kind::Alfa},
    }, kOperacao, {
        {"Número do item", 68, 82, Kind::Num},
    }, kDatas, {
        {"Nome do favorecido", 95, 124, Kind::AlfaMaiusculas},
        {"Banco do título", 125, 127, Kind::Num},
        {"Fixo 9", 128, 128, Kind::Alfa, "9"},
        {"Dígito do código de barras", 129, 129, Kind::Num},
        {"Fator de vencimento", 130, 133, Kind::Num},
        {"Valor do documento", 134, 143, Kind::Valor},
        {"Campo livre", 144, 168, Kind::AlfaMaiusculas},
        {"Brancos 3", 169, 196, Kind::Alfa},
        {"Nosso número", 197, 216, Kind::Alfa},
        {"Brancos 4", 217, 219, Kind::Alfa},
        {"Número do título", 220, 234, Kind::AlfaMaiusculas},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Brancos 5", 237, 241, Kind::Alfa},
        {"Data de vencimento", 242, 247, Kind::DataDDMMAA},
        {"Zeros 1", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Brancos 6", 261, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Agência do favorecido", 281, 285, Kind::Num},
        {"Conta do favorecido", 286, 300, Kind::Num},
        {"Brancos 7", 301, 314, Kind::Alfa},
    }}));
    return k;
}

// The only detail of record type "1", and it shares neither kOperacao nor kDatas. The same field
// names stand elsewhere: the amount is at 142-154 instead of 55-67, the payment date at 84-89
// instead of 89-94, and there is no date of writing. The company's account appears three times, at
// 6-11 and again in two fields of 11 digits. A reader that takes the positions of a type "2"
// record for granted would pick up the wrong data.
const RecordKind& detalhe30()
{
    static const RecordKind k("Detalhe 30 (Unibanco)", comConta("1", {{
        {"Conta da empresa 2", 13, 23, Kind::Num},
        {"Conta da empresa 3", 24, 34, Kind::Num},
        {"Fixo 01", 35, 36, Kind::Alfa, "01"},
        {"Brancos 1", 37, 43, Kind::Alfa},
        {"Número do item", 44, 68, Kind::Num},
        {"Fixo 14", 69, 70, Kind::Alfa, "14"},
        {"Fixo 01 2", 71, 72, Kind::Alfa, "01"},
        {"Nosso número", 73, 83, Kind::Num},
        {"Data do pagamento", 84, 89, Kind::DataDDMMAA},
        {"Valor do documento", 90, 102, Kind::Valor},
        {"Valor da mora", 103, 115, Kind::Valor},
        {"Zeros 1", 116, 128, Kind::Num},
        {"Valor dos descontos", 129, 141, Kind::Valor},
        {"Valor", 142, 154, Kind::Valor},
        {"Valor dos acréscimos", 155, 167, Kind::Valor},
        {"Brancos 2", 168, 314, Kind::Alfa},
    }}));
    return k;
}

// The taxpayer's document fills 68-82, the place of the item number in the payment forms, so the
// item number moves to 248-258 and has 11 digits there instead of 15. The period at 129-134 has 6
// digits, against 8 in detalhe06 and detalhe05. That puts the amounts after it two positions
// earlier, so the three tax forms cannot share that block. Position 237 is "2" here and "1" in the
// other two.
const RecordKind& detalhe07()
{
    static const RecordKind k("Detalhe 07 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 50, Kind::Alfa},
    }, kOperacao, {
        {"Tipo de documento", 68, 68, Kind::Num},
        {"Identificação do contribuinte", 69, 82, Kind::Num},
    }, kDatas, {
        {"Nome do contribuinte", 95, 124, Kind::AlfaMaiusculas},
        {"Código da receita", 125, 128, Kind::Alfa},
        {"Exercício", 129, 134, Kind::Num},
        {"Valor bruto", 135, 147, Kind::Valor},
        {"Valor dos descontos", 148, 160, Kind::Valor},
        {"Valor dos acréscimos", 161, 173, Kind::Valor},
        {"Brancos 2", 174, 234, Kind::Alfa},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Fixo 2", 237, 237, Kind::Alfa, "2"},
        {"Brancos 3", 238, 247, Kind::Alfa},
        {"Número do item", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Brancos 4", 261, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Brancos 5", 281, 314, Kind::Alfa},
    }}));
    return k;
}

// The tax, its fine and its late charge are separate amounts at 137-175, besides the Valor in
// kOperacao. The due date at 240-247 is eight digits with the year first, unlike the six-digit
// dates of kDatas in the same record, so the field's kind must not be changed to match them.
const RecordKind& detalhe06()
{
    static const RecordKind k("Detalhe 06 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 32, Kind::Alfa},
        {"Referência do tributo", 33, 49, Kind::Num},
        {"Brancos 2", 50, 50, Kind::Alfa},
    }, kOperacao, {
        {"Tipo de contribuinte", 68, 68, Kind::Alfa},
        {"Identificação do contribuinte", 69, 82, Kind::Num},
    }, kDatas, {
        {"Nome do contribuinte", 95, 124, Kind::AlfaMaiusculas},
        {"Código da receita", 125, 128, Kind::Alfa},
        {"Exercício", 129, 136, Kind::Num},
        {"Valor do tributo", 137, 149, Kind::Valor},
        {"Valor da multa", 150, 162, Kind::Valor},
        {"Valor da mora", 163, 175, Kind::Valor},
        {"Brancos 3", 176, 234, Kind::Alfa},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Fixo 1", 237, 237, Kind::Alfa, "1"},
        {"Brancos 4", 238, 239, Kind::Alfa},
        {"Data de vencimento", 240, 247, Kind::DataAAAAMMDD},
        {"Número do item", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Brancos 5", 261, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Brancos 6", 281, 314, Kind::Alfa},
    }}));
    return k;
}

// Close to detalhe06, with three differences: 33-50 hold the accumulated gross revenue and the
// percentage on it instead of the tax reference, position 68 is the constant "2" instead of a
// value from the writer, and there is no due date, so 238-247 stay blank. The percentage is a
// plain number, Kind::Num, and not an amount like the revenue beside it.
const RecordKind& detalhe05()
{
    static const RecordKind k("Detalhe 05 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 32, Kind::Alfa},
        {"Receita bruta acumulada", 33, 45, Kind::Valor},
        {"Percentual sobre a receita", 46, 50, Kind::Num},
    }, kOperacao, {
        {"Fixo 2", 68, 68, Kind::Alfa, "2"},
        {"Identificação do contribuinte", 69, 82, Kind::Num},
    }, kDatas, {
        {"Nome do contribuinte", 95, 124, Kind::AlfaMaiusculas},
        {"Código da receita", 125, 128, Kind::Alfa},
        {"Exercício", 129, 136, Kind::Num},
        {"Valor do tributo", 137, 149, Kind::Valor},
        {"Valor da multa", 150, 162, Kind::Valor},
        {"Valor da mora", 163, 175, Kind::Valor},
        {"Brancos 2", 176, 234, Kind::Alfa},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Fixo 1", 237, 237, Kind::Alfa, "1"},
        {"Brancos 3", 238, 247, Kind::Alfa},
        {"Número do item", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Brancos 4", 261, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Brancos 5", 281, 314, Kind::Alfa},
    }}));
    return k;
}

// A payment with the payee's address but no account: 41-50, the account in detalhe01, 02 and 03,
// are zeros here. The postal code is split, the first five digits at 172-176 and the last three
// far ahead of them at 30-32. For 12345-678 that is 12345 and 678, and the writer has to fill both
// fields.
const RecordKind& detalhe04()
{
    static const RecordKind k("Detalhe 04 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 29, Kind::Alfa},
        {"Complemento do CEP", 30, 32, Kind::Alfa},
        {"Banco do favorecido", 33, 36, Kind::Num},
        {"Agência do favorecido", 37, 40, Kind::Num},
        {"Zeros 1", 41, 50, Kind::Num},
    }, kOperacao, {
        {"Número do item", 68, 82, Kind::Num},
    }, kDatas, {
        {"Nome do favorecido", 95, 124, Kind::AlfaMaiusculas},
        {"Endereço do favorecido", 125, 154, Kind::AlfaMaiusculas},
        {"Cidade do favorecido", 155, 169, Kind::AlfaMaiusculas},
        {"UF do favorecido", 170, 171, Kind::AlfaMaiusculas},
        {"CEP do favorecido", 172, 176, Kind::Num},
        {"Brancos 2", 177, 219, Kind::Alfa},
        {"Número do título", 220, 234, Kind::AlfaMaiusculas},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Brancos 3", 237, 247, Kind::Alfa},
        {"Zeros 2", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Brancos 4", 261, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Tipo de inscrição do favorecido", 281, 282, Kind::Alfa},
        {"CPF/CNPJ do favorecido", 283, 296, Kind::Num},
        {"Brancos 5", 297, 314, Kind::Alfa},
    }}));
    return k;
}

// Positions 51-67 are written out instead of using kOperacao because position 54 is the constant
// "0" here, where kOperacao has the purpose to be filled in. A change to kOperacao therefore has
// to be repeated by hand in this form. The item number appears twice, with 15 digits at 68-82 and
// with 20 at 281-300.
const RecordKind& detalhe03()
{
    static const RecordKind k("Detalhe 03 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 32, Kind::Alfa},
        {"Banco do favorecido", 33, 36, Kind::Num},
        {"Agência do favorecido", 37, 40, Kind::Num},
        {"Conta do favorecido", 41, 50, Kind::Num},
        {"Fixo 40", 51, 52, Kind::Alfa, "40"},
        {"Tipo de operação", 53, 53, Kind::Num},
        {"Fixo 0", 54, 54, Kind::Alfa, "0"},
        {"Valor", 55, 67, Kind::Valor},
        {"Número do item", 68, 82, Kind::Num},
    }, kDatas, {
        {"Nome do favorecido", 95, 124, Kind::AlfaMaiusculas},
        {"Brancos 2", 125, 219, Kind::Alfa},
        {"Número da OC", 220, 234, Kind::Num},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Câmara", 237, 241, Kind::Alfa},
        {"Data de vencimento", 242, 247, Kind::DataDDMMAA},
        {"Zeros 1", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Brancos 3", 261, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Número do item 2", 281, 300, Kind::Num},
        {"Brancos 4", 301, 313, Kind::Alfa},
        {"Dígito da conta do favorecido", 314, 314, Kind::AlfaMaiusculas},
    }}));
    return k;
}

// The account at 41-50 goes without its check digit, which stands alone at 314, the last position
// before the sequence number. That digit is Kind::AlfaMaiusculas and not Num, so a letter such as
// X can stand there. Position 261 is the constant "0", where detalhe03 and detalhe04 have a blank.
const RecordKind& detalhe02()
{
    static const RecordKind k("Detalhe 02 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 32, Kind::Alfa},
        {"Banco do favorecido", 33, 36, Kind::Num},
        {"Agência do favorecido", 37, 40, Kind::Num},
        {"Conta do favorecido", 41, 50, Kind::Num},
    }, kOperacao, {
        {"Número do item", 68, 82, Kind::Num},
    }, kDatas, {
        {"Nome do favorecido", 95, 124, Kind::AlfaMaiusculas},
        {"Brancos 2", 125, 219, Kind::Alfa},
        {"Número do título", 220, 234, Kind::AlfaMaiusculas},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Brancos 3", 237, 247, Kind::Alfa},
        {"Zeros 1", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Fixo 0", 261, 261, Kind::Alfa, "0"},
        {"Brancos 4", 262, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Tipo de inscrição do favorecido", 281, 282, Kind::Alfa},
        {"CPF/CNPJ do favorecido", 283, 296, Kind::Num},
        {"Brancos 5", 297, 306, Kind::Alfa},
        {"Código da finalidade", 307, 311, Kind::Alfa},
        {"Brancos 6", 312, 313, Kind::Alfa},
        {"Dígito da conta do favorecido", 314, 314, Kind::AlfaMaiusculas},
    }}));
    return k;
}

// The fullest form, with the payee's account as in detalhe02 and the address as in detalhe04. The
// postal code takes three fields: five digits at 172-176, the last three at 30-32, and five digits
// again at 307-311, where detalhe02 has the purpose code. The check digits of branch and account
// stand side by side at 313 and 314, away from the numbers they belong to at 37-50.
const RecordKind& detalhe01()
{
    static const RecordKind k("Detalhe 01 (Unibanco)", comConta("2", {{
        {"Brancos 1", 13, 29, Kind::Alfa},
        {"Complemento do CEP", 30, 32, Kind::Alfa},
        {"Banco do favorecido", 33, 36, Kind::Num},
        {"Agência do favorecido", 37, 40, Kind::Num},
        {"Conta do favorecido", 41, 50, Kind::Num},
    }, kOperacao, {
        {"Número do item", 68, 82, Kind::Num},
    }, kDatas, {
        {"Nome do favorecido", 95, 124, Kind::AlfaMaiusculas},
        {"Endereço do favorecido", 125, 154, Kind::AlfaMaiusculas},
        {"Cidade do favorecido", 155, 169, Kind::AlfaMaiusculas},
        {"UF do favorecido", 170, 171, Kind::AlfaMaiusculas},
        {"CEP do favorecido", 172, 176, Kind::Num},
        {"Brancos 2", 177, 196, Kind::Alfa},
        {"Agência bancária", 197, 216, Kind::AlfaMaiusculas},
        {"Fixo 000", 217, 219, Kind::Alfa, "000"},
        {"Número do título", 220, 234, Kind::AlfaMaiusculas},
        {"Fixo 14", 235, 236, Kind::Alfa, "14"},
        {"Brancos 3", 237, 247, Kind::Alfa},
        {"Zeros 1", 248, 258, Kind::Num},
        {"Fixo 01", 259, 260, Kind::Alfa, "01"},
        {"Fixo 0", 261, 261, Kind::Alfa, "0"},
        {"Brancos 4", 262, 262, Kind::Alfa},
        {"Valor de controle", 263, 280, Kind::Num},
        {"Tipo de inscrição do favorecido", 281, 282, Kind::Alfa},
        {"CPF/CNPJ do favorecido", 283, 296, Kind::Num},
        {"Brancos 5", 297, 306, Kind::Alfa},
        {"CEP do favorecido 2", 307, 311, Kind::Num},
        {"Brancos 6", 312, 312, Kind::Alfa},
        {"Dígito da agência do favorecido", 313, 313, Kind::AlfaMaiusculas},
        {"Dígito da conta do favorecido", 314, 314, Kind::AlfaMaiusculas},
    }}));
    return k;
}

// Two counts of six digits each, payments at 2-7 and records at 21-26, which are separate figures
// for the writer to supply. The total has 13 digits, no more than a single item's Valor, so the
// sum of the whole file has to fit the width of one payment.
const RecordKind& trailer()
{
    static const RecordKind k("Trailer (Unibanco)", {
        {"Tipo de registro", 1, 1, Kind::Alfa, "9"},
        {"Quantidade de pagamentos", 2, 7, Kind::Num},
        {"Valor total", 8, 20, Kind::Valor},
        {"Quantidade de registros", 21, 26, Kind::Num},
        {"Brancos", 27, 314, Kind::Alfa},
        {"Número sequencial", 315, 320, Kind::Num},
    });
    return k;
}

}  // namespace zelva::unibanco::leiaute
