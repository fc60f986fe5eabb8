/*
 * Builds the CNAB 240 record tables out of shared lists of fields. The pieces in campos describe
 * runs of positions that recur between records, joined strings them together, and the table
 * functions wrap the result in a RecordKind on their first call and return that same object
 * afterwards. Bank variants either copy a general table and change the kind of some fields, or
 * list their own fields where the positions differ. The constants are initialised in the order
 * they are defined, so one made from another must stand below it, and no table should be requested
 * from another file's static initialiser.
 */
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "bankfiles/records/cnab240/Cnab240Campos.h"

namespace zelva::cnab240::leiaute {

using layout::Field;
using layout::Kind;

namespace campos {

// Appends the parts in the order given and neither sorts nor checks positions, so the caller must
// list them from left to right, each starting where the one before it ends. An empty part adds
// nothing.
Fields joined(std::initializer_list<Fields> parts)
{
    Fields all;
    for (const Fields& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The record type is fixed at "3" and the letter comes from the caller; bank, lote and record
// number are left for the writer. The caller's own fields go on from position 15.
Fields inicioDetalhe(const char* segmento)
{
    return {
        {"Banco", 1, 3, Kind::Num},
        {"Lote", 4, 7, Kind::Num},
        {"Tipo de registro", 8, 8, Kind::Num, "3"},
        {"Número do registro", 9, 13, Kind::Num},
        {"Segmento", 14, 14, Kind::Alfa, segmento},
    };
}

// For the segments that carry a movement as digits. Segments B and W use positions 15-17 for other
// things and so start from inicioDetalhe instead.
Fields inicioMovimento(const char* segmento)
{
    return joined({inicioDetalhe(segmento),
                   {
                       {"Tipo de movimento", 15, 15, Kind::Num},
                       {"Código da instrução", 16, 17, Kind::Num},
                   }});
}

// Five codes of two characters each. A table that ends with this list must have its own fields
// stop at 230.
const Fields kOcorrencias = {
    {"Ocorrência 1", 231, 232, Kind::Alfa},
    {"Ocorrência 2", 233, 234, Kind::Alfa},
    {"Ocorrência 3", 235, 236, Kind::Alfa},
    {"Ocorrência 4", 237, 238, Kind::Alfa},
    {"Ocorrência 5", 239, 240, Kind::Alfa},
};

// The "52" at 18-19 is what tells this record from a plain segment J, whose bar code starts at 18;
// both have the letter J at 14. The documents take 15 positions here, against 14 in segment B.
const Fields kPagadorBeneficiarioJ52 = {
    {"Identificação do registro opcional", 18, 19, Kind::Num, "52"},
    {"Tipo de inscrição do pagador", 20, 20, Kind::Num},
    {"CNPJ/CPF do pagador", 21, 35, Kind::Num},
    {"Nome do pagador", 36, 75, Kind::AlfaMaiusculas},
    {"Tipo de inscrição do beneficiário", 76, 76, Kind::Num},
    {"CNPJ/CPF do beneficiário", 77, 91, Kind::Num},
    {"Nome do beneficiário", 92, 131, Kind::AlfaMaiusculas},
};

// Runs to position 240, so a table that ends with it has no room for kOcorrencias. The PIX form of
// J-52 puts its QR code and key in this same stretch.
const Fields kSacadorJ52 = {
    {"Tipo de inscrição do sacador", 132, 132, Kind::Num},
    {"CNPJ/CPF do sacador", 133, 147, Kind::Num},
    {"Nome do sacador", 148, 187, Kind::AlfaMaiusculas},
    {"Brancos", 188, 240, Kind::Alfa},
};

const Fields kInicioHeaderArquivo = {
    {"Banco", 1, 3, Kind::Num},
    {"Lote", 4, 7, Kind::Num, "0000"},
    {"Tipo de registro", 8, 8, Kind::Num, "0"},
    {"Brancos", 9, 17, Kind::Alfa},
};

// The version goes in as the fixed value of positions 14-16. A table built without one leaves it
// to the writer to set that field for each lote.
Fields inicioHeaderLote(std::string_view versao)
{
    return {
        {"Banco", 1, 3, Kind::Num},
        {"Lote", 4, 7, Kind::Num},
        {"Tipo de registro", 8, 8, Kind::Num, "1"},
        {"Tipo de operação", 9, 9, Kind::Alfa, "C"},
        {"Tipo de serviço", 10, 11, Kind::Num},
        {"Forma de lançamento", 12, 13, Kind::Num},
        {"Versão do leiaute do lote", 14, 16, Kind::Num, versao},
        {"Brancos", 17, 17, Kind::Alfa},
    };
}

// Ends at 23 and already uses the name "Brancos", so a later blank area in the same table needs
// another name, such as "Brancos 2".
const Fields kInicioTrailerLote = {
    {"Banco", 1, 3, Kind::Num},
    {"Lote", 4, 7, Kind::Num},
    {"Tipo de registro", 8, 8, Kind::Num, "5"},
    {"Brancos", 9, 17, Kind::Alfa},
    {"Quantidade de registros do lote", 18, 23, Kind::Num},
};

const Fields kInicioTrailerArquivo = {
    {"Banco", 1, 3, Kind::Num},
    {"Lote", 4, 7, Kind::Num, "9999"},
    {"Tipo de registro", 8, 8, Kind::Num, "9"},
    {"Brancos", 9, 17, Kind::Alfa},
    {"Quantidade de lotes", 18, 23, Kind::Num},
    {"Quantidade de registros", 24, 29, Kind::Num},
};

// Must stay below kInicioTrailerArquivo, which it copies while being initialised; defined above
// it, it would copy a list not yet filled.
const Fields kTrailerArquivo = joined({kInicioTrailerArquivo, {{"Brancos 2", 30, 240, Kind::Alfa}}});

// Date and time are two fields with different kinds: 5 March 2026 at 14:07:09 is written as
// 05032026 at 144-151 and 140709 at 152-157. The "1" at 143 marks the file as a remittance.
Fields fimHeaderArquivo(std::string_view versao, std::string_view densidade)
{
    return {
        {"Brancos 2", 133, 142, Kind::Alfa},
        {"Código remessa/retorno", 143, 143, Kind::Num, "1"},
        {"Data de geração", 144, 151, Kind::DataDDMMAAAA},
        {"Hora de geração", 152, 157, Kind::HoraHHMMSS},
        {"Número sequencial do arquivo", 158, 163, Kind::Num},
        {"Versão do leiaute", 164, 166, Kind::Num, versao},
        {"Densidade de gravação", 167, 171, Kind::Num, densidade},
        {"Reservado do banco", 172, 191, Kind::Alfa},
        {"Reservado da empresa", 192, 211, Kind::Alfa},
        {"Brancos 3", 212, 240, Kind::Alfa},
    };
}

// The postal code is split into five and three digits, both numeric: 01310-100 goes in as 01310
// and 100.
const Fields kCidadeEmpresa = {
    {"Cidade", 193, 212, Kind::AlfaMaiusculas},
    {"CEP", 213, 217, Kind::Num},
    {"Complemento do CEP", 218, 220, Kind::Num},
    {"UF", 221, 222, Kind::AlfaMaiusculas},
};

// Stops before the postal code, which segmentoB lists itself.
const Fields kEnderecoFavorecido = {
    {"Brancos", 15, 17, Kind::Alfa},
    {"Tipo de inscrição do favorecido", 18, 18, Kind::Num},
    {"CNPJ do favorecido", 19, 32, Kind::Num},
    {"Endereço do favorecido", 33, 62, Kind::AlfaMaiusculas},
    {"Número", 63, 67, Kind::Alfa},
    {"Complemento", 68, 82, Kind::Alfa},
    {"Bairro", 83, 97, Kind::AlfaMaiusculas},
    {"Cidade", 98, 117, Kind::AlfaMaiusculas},
};

// Starts at 128, so the table using it must first fill 118-127, as segmentoB does with postal code
// and state. The five amounts are 15 positions wide each.
const Fields kValoresDocumento = {
    {"Data de vencimento", 128, 135, Kind::DataDDMMAAAA},
    {"Valor do documento", 136, 150, Kind::Valor},
    {"Valor do abatimento", 151, 165, Kind::Valor},
    {"Valor do desconto", 166, 180, Kind::Valor},
    {"Valor da mora", 181, 195, Kind::Valor},
    {"Valor da multa", 196, 210, Kind::Valor},
};

const Fields kTributoGps = {
    {"Competência", 135, 140, Kind::Num},
    {"Valor do tributo", 141, 155, Kind::Valor},
    {"Valor de outras entidades", 156, 170, Kind::Valor},
    {"Atualização monetária", 171, 185, Kind::Valor},
    {"Brancos", 186, 230, Kind::Alfa},
};

// Interest and fine have 14 positions here, one fewer than the revenue amount at 187-201. Together
// with the blank at 230 that brings the part exactly to where kOcorrencias begins.
const Fields kTributoGare = {
    {"Data de vencimento", 135, 142, Kind::DataDDMMAAAA},
    {"Inscrição estadual", 143, 154, Kind::Num},
    {"Dívida ativa", 155, 167, Kind::Num},
    {"Período de referência", 168, 173, Kind::Num},
    {"Parcela ou notificação", 174, 186, Kind::Num},
    {"Valor da receita", 187, 201, Kind::Valor},
    {"Valor dos juros e encargos", 202, 215, Kind::Valor},
    {"Valor da multa", 216, 229, Kind::Valor},
    {"Brancos", 230, 230, Kind::Alfa},
};

// Begins at 143 because the period at 135-142 is not part of it: the table adds that first, and
// can give it a kind of its own.
const Fields kTributoDarfSimples = {
    {"Receita bruta acumulada", 143, 157, Kind::Valor},
    {"Percentual sobre a receita bruta", 158, 164, Kind::Num},
    {"Valor principal", 165, 179, Kind::Valor},
    {"Valor da multa", 180, 194, Kind::Valor},
    {"Valor dos juros e encargos", 195, 209, Kind::Valor},
    {"Brancos", 210, 230, Kind::Alfa},
};

// Ends at 162, so a table built with it must describe 163-230 itself before adding kOcorrencias.
const Fields kTributoVeiculo = {
    {"Ano base", 135, 138, Kind::Num},
    {"Renavam", 139, 147, Kind::Num},
    {"UF", 148, 149, Kind::Alfa},
    {"Município", 150, 154, Kind::Num},
    {"Placa", 155, 161, Kind::Num},
    {"Opção de pagamento", 162, 162, Kind::Alfa},
};

// Works on a copy, so the base table stays as it was. The index is looked up in the base and used
// on the copy, which holds because the loop changes kinds only and never adds, drops or moves a
// field. Names, positions and fixed values carry over unchanged.
Fields comoTipo(const RecordKind& base, Kind kind, std::initializer_list<std::string_view> nomes)
{
    Fields fields = base.fields();
    for (const std::string_view nome : nomes)
        fields[base.indexOf(nome)].kind = kind;
    return fields;
}

// The list is taken by value, so the caller's own stays whole. Only the first field with the name
// is replaced, and positions are not compared: the parts must cover just the positions of the
// field they replace.
Fields dividido(Fields fields, std::string_view nome, const Fields& partes)
{
    const auto at = std::find_if(fields.begin(), fields.end(), [nome](const Field& f) { return f.name == nome; });
    if (at == fields.end())
        throw std::logic_error("campo desconhecido: " + std::string(nome));
    // Erasing returns the place of the field that followed, and inserting there keeps the order:
    // A, B, C with B divided into B1 and B2 becomes A, B1, B2, C. If the field was the last one,
    // that place is the end and the parts are appended.
    const auto depois = fields.erase(at);
    fields.insert(depois, partes.begin(), partes.end());
    return fields;
}

// Stops at 132 because the taxes part ways at 133: most of the tables here go on with
// kIdentificacaoTributo, while the DARJ puts the state registration there.
Fields inicioN()
{
    return joined({inicioMovimento("N"),
                   {
                       {"Seu número", 18, 37, Kind::Alfa},
                       {"Nosso número", 38, 57, Kind::Alfa},
                       {"Nome do contribuinte", 58, 87, Kind::AlfaMaiusculas},
                       {"Data do pagamento", 88, 95, Kind::DataDDMMAAAA},
                       {"Valor do pagamento", 96, 110, Kind::Valor},
                       {"Código da receita", 111, 116, Kind::Alfa},
                       {"Tipo de contribuinte", 117, 118, Kind::Num},
                       {"Identificação do contribuinte", 119, 132, Kind::Num},
                   }});
}

const Fields kIdentificacaoTributo = {{"Identificação do tributo", 133, 134, Kind::Alfa}};

// A numeric field turned into text no longer gets its zeros from the layout. A branch of 1234 for
// the five positions 24-28 of segment A must reach the record as 01234.
Fields comoTexto(const RecordKind& base, std::initializer_list<std::string_view> nomes)
{
    return comoTipo(base, Kind::Alfa, nomes);
}

}  // namespace campos

namespace {

using campos::comoTexto;
using campos::Fields;
using campos::fimHeaderArquivo;
using campos::inicioDetalhe;
using campos::inicioHeaderLote;
using campos::inicioN;
using campos::kIdentificacaoTributo;
using campos::kInicioTrailerArquivo;
using campos::kInicioTrailerLote;
using campos::joined;
using campos::kOcorrencias;

// Positions 53-102 of the file and lote headers: the paying account and the
// company's name.
const Fields kContaEmpresa = {
    {"Agência", 53, 57, Kind::Num},
    {"Dígito da agência", 58, 58, Kind::Alfa},
    {"Conta corrente", 59, 70, Kind::Num},
    {"Dígito da conta", 71, 71, Kind::AlfaMaiusculas},
    {"Dígito da agência/conta", 72, 72, Kind::AlfaMaiusculas},
    {"Nome da empresa", 73, 102, Kind::AlfaMaiusculas},
};

// Segment J-52 up to the drawer.
Fields inicioJ52()
{
    // Lists the movement itself instead of calling inicioMovimento, because position 15 is text
    // here and a number there. The result ends at 131, and the two J-52 tables differ only in what
    // follows.
    return joined({inicioDetalhe("J"),
                   {
                       {"Tipo de movimento", 15, 15, Kind::Alfa},
                       {"Código da instrução", 16, 17, Kind::Num},
                   },
                   campos::kPagadorBeneficiarioJ52});
}

}  // namespace

const RecordKind& headerArquivo()
{
    // The shared end is requested without version or density, so the writer has to set both
    // fields. The agreement code is text over all 20 positions 33-52, unlike in the lote header.
    static const RecordKind k("Header de arquivo", joined({
        campos::kInicioHeaderArquivo,
        {
            {"Tipo de inscrição da empresa", 18, 18, Kind::Num},
            {"CNPJ da empresa", 19, 32, Kind::Num},
            {"Convênio", 33, 52, Kind::Alfa},
        },
        kContaEmpresa,
        {
            {"Nome do banco", 103, 132, Kind::AlfaMaiusculas},
        },
        fimHeaderArquivo(),
    }));
    return k;
}

const RecordKind& headerLote()
{
    // The agreement code is a number of nine positions here, followed by eleven blanks, where the
    // file header has one text field across 33-52. A writer cannot pass the same padded text to
    // both.
    static const RecordKind k("Header de lote", joined({
        inicioHeaderLote(),
        {
            {"Tipo de inscrição da empresa", 18, 18, Kind::Num},
            {"CNPJ da empresa", 19, 32, Kind::Num},
            {"Convênio", 33, 41, Kind::Num},
            {"Brancos do convênio", 42, 52, Kind::Alfa},
        },
        kContaEmpresa,
        {
            {"Mensagem", 103, 142, Kind::Alfa},
            {"Endereço", 143, 172, Kind::AlfaMaiusculas},
            {"Número", 173, 177, Kind::Alfa},
            {"Complemento", 178, 192, Kind::Alfa},
        },
        campos::kCidadeEmpresa,
        {
            // "01" (debit to the account) for the credit and PIX lotes,
            // blanks for the others: text, so that blanks are its filling.
            {"Forma de pagamento do serviço", 223, 224, Kind::Alfa},
            {"Brancos 2", 225, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoA()
{
    // Between the movement and the return codes the fields must fill 18-230 exactly. There are two
    // dates and two amounts: the payment as ordered at 94-101 and 120-134, and the real one at
    // 155-177, under names of their own so that setting one leaves the other alone.
    static const RecordKind k("Segmento A", joined({
        campos::inicioMovimento("A"),
        {
            {"Câmara de compensação", 18, 20, Kind::Num},
            {"Banco do favorecido", 21, 23, Kind::Num},
            {"Agência do favorecido", 24, 28, Kind::Num},
            {"Dígito da agência do favorecido", 29, 29, Kind::Alfa},
            {"Conta do favorecido", 30, 41, Kind::Num},
            {"Dígito da conta do favorecido", 42, 42, Kind::Alfa},
            {"Dígito da agência/conta do favorecido", 43, 43, Kind::Alfa},
            {"Nome do favorecido", 44, 73, Kind::AlfaMaiusculas},
            {"Seu número", 74, 93, Kind::Alfa},
            {"Data do pagamento", 94, 101, Kind::DataDDMMAAAA},
            {"Tipo da moeda", 102, 104, Kind::Alfa, "BRL"},
            {"Quantidade da moeda", 105, 119, Kind::Num},
            {"Valor do pagamento", 120, 134, Kind::Valor},
            {"Nosso número", 135, 154, Kind::Alfa},
            {"Data real do pagamento", 155, 162, Kind::DataDDMMAAAA},
            {"Valor real do pagamento", 163, 177, Kind::Valor},
            {"Informação 2", 178, 217, Kind::Alfa},
            {"Complemento do tipo de serviço", 218, 219, Kind::Num},
            {"Finalidade do DOC/TED", 220, 224, Kind::Num},
            {"Tipo da conta", 225, 226, Kind::Alfa},
            {"Brancos", 227, 229, Kind::Alfa},
            {"Aviso ao favorecido", 230, 230, Kind::Num},
        },
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoB()
{
    // Has no kOcorrencias: the UG code at 227-232 already reaches into their positions. The
    // complement of the postal code is text here, so it is filled with blanks, whereas in the lote
    // header it is a number.
    static const RecordKind k("Segmento B", joined({
        inicioDetalhe("B"),
        campos::kEnderecoFavorecido,
        {
            {"CEP", 118, 122, Kind::Num},
            {"Complemento do CEP", 123, 125, Kind::Alfa},
            {"UF", 126, 127, Kind::AlfaMaiusculas},
        },
        campos::kValoresDocumento,
        {
            {"Documento do favorecido", 211, 225, Kind::Alfa},
            {"Aviso ao favorecido", 226, 226, Kind::Num},
            {"Código UG centralizadora", 227, 232, Kind::Num},
            {"Brancos 2", 233, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoJ()
{
    // The bar code field has 44 positions, the length of the code itself; a digitable line of 47
    // or 48 digits does not fit and must be turned into the code first.
    static const RecordKind k("Segmento J", joined({
        campos::inicioMovimento("J"),
        {
            {"Código de barras", 18, 61, Kind::Num},
            {"Nome do favorecido", 62, 91, Kind::AlfaMaiusculas},
            {"Data de vencimento", 92, 99, Kind::DataDDMMAAAA},
            {"Valor do documento", 100, 114, Kind::Valor},
            {"Valor do desconto", 115, 129, Kind::Valor},
            {"Valor da mora", 130, 144, Kind::Valor},
            {"Data do pagamento", 145, 152, Kind::DataDDMMAAAA},
            {"Valor do pagamento", 153, 167, Kind::Valor},
            {"Quantidade da moeda", 168, 182, Kind::Num},
            {"Seu número", 183, 202, Kind::Alfa},
            {"Nosso número", 203, 222, Kind::Alfa},
            {"Código da moeda", 223, 224, Kind::Num},
            {"Brancos", 225, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoJ52()
{
    // Made of shared parts alone: 1-131 from inicioJ52 and 132-240 from the drawer.
    static const RecordKind k("Segmento J-52", joined({inicioJ52(), campos::kSacadorJ52}));
    return k;
}

const RecordKind& segmentoJ52Pix()
{
    // The QR code has 79 positions and the key 30, so longer values do not fit. Payer and
    // beneficiary are in the same places as in the boleto's J-52, and a writer can fill them
    // alike.
    static const RecordKind k("Segmento J-52 (PIX)", joined({
        inicioJ52(),
        {
            {"QR code PIX", 132, 210, Kind::Alfa},
            {"Chave PIX", 211, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoO()
{
    // The bar code has the same 44 positions as in segment J but is text here, so a short value is
    // not filled with zeros. The due date and the payment date follow each other directly, and
    // there is a single amount, with no discount or interest fields.
    static const RecordKind k("Segmento O", joined({
        campos::inicioMovimento("O"),
        {
            {"Código de barras", 18, 61, Kind::AlfaMaiusculas},
            {"Nome do favorecido", 62, 91, Kind::AlfaMaiusculas},
            {"Data de vencimento", 92, 99, Kind::DataDDMMAAAA},
            {"Data do pagamento", 100, 107, Kind::DataDDMMAAAA},
            {"Valor do pagamento", 108, 122, Kind::Valor},
            {"Seu número", 123, 142, Kind::Alfa},
            {"Nosso número", 143, 162, Kind::Alfa},
            {"Brancos", 163, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoW()
{
    // Positions 15 and 16 hold the record's sequence and use, both fixed at "1", in place of a
    // movement. The seal's number and its two-position digit are separate fields, and blanks run
    // to 240 with no return codes.
    static const RecordKind k("Segmento W", joined({
        inicioDetalhe("W"),
        {
            {"Sequência do registro complementar", 15, 15, Kind::Num, "1"},
            {"Uso da informação", 16, 16, Kind::Num, "1"},
            {"Informação complementar 1", 17, 96, Kind::Alfa},
            {"Informação complementar 2", 97, 176, Kind::Alfa},
            {"Identificador de tributo", 177, 178, Kind::Num, "01"},
            {"Lacre da Conectividade Social", 179, 187, Kind::Num},
            {"Dígito do lacre", 188, 189, Kind::Num},
            {"Brancos", 190, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoNDarf()
{
    // The period is a number and not a date kind, so the writer must supply its eight digits
    // already in the right order; the due date at 205-212 is formatted by its kind.
    static const RecordKind k("Segmento N (DARF)", joined({
        inicioN(),
        kIdentificacaoTributo,
        {
            {"Período de apuração", 135, 142, Kind::Num},
            {"Número de referência", 143, 159, Kind::Alfa},
            {"Valor principal", 160, 174, Kind::Valor},
            {"Valor da multa", 175, 189, Kind::Valor},
            {"Valor dos juros e encargos", 190, 204, Kind::Valor},
            {"Data de vencimento", 205, 212, Kind::DataDDMMAAAA},
            {"Brancos", 213, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoNGps()
{
    static const RecordKind k("Segmento N (GPS)", joined({
        inicioN(),
        kIdentificacaoTributo,
        campos::kTributoGps,
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoNDarfSimples()
{
    // The period is added here, between the identifier that ends at 134 and the shared part that
    // starts at 143.
    static const RecordKind k("Segmento N (DARF Simples)", joined({
        inicioN(),
        kIdentificacaoTributo,
        {
            {"Período de apuração", 135, 142, Kind::Num},
        },
        campos::kTributoDarfSimples,
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoNDarj()
{
    // Leaves out kIdentificacaoTributo on purpose of position: the state registration takes
    // 133-140, and adding the identifier would describe 133-134 twice.
    static const RecordKind k("Segmento N (DARJ)", joined({
        inicioN(),
        {
            {"Inscrição estadual", 133, 140, Kind::Num},
            {"Documento de origem", 141, 156, Kind::Num},
            {"Valor principal", 157, 171, Kind::Valor},
            {"Atualização monetária", 172, 186, Kind::Valor},
            {"Valor da mora", 187, 201, Kind::Valor},
            {"Valor da multa", 202, 216, Kind::Valor},
            {"Data de vencimento", 217, 224, Kind::DataDDMMAAAA},
            {"Período ou parcela", 225, 230, Kind::Num},
        },
        kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoNGare()
{
    static const RecordKind k("Segmento N (GARE)", joined({
        inicioN(),
        kIdentificacaoTributo,
        campos::kTributoGare,
        kOcorrencias,
    }));
    return k;
}

const RecordKind& headerLoteBradesco()
{
    // Only the kind of 33-41 changes; the blanks at 42-52 stay a field apart, so the code still
    // has nine positions.
    static const RecordKind k("Header de lote", comoTexto(headerLote(), {"Convênio"}));
    return k;
}

const RecordKind& segmentoABradesco()
{
    // The five fields become text so that they can stay blank for a payment without them. Where
    // they do have a value, the writer must bring it to full width: five digits for the branch,
    // twelve for the account.
    static const RecordKind k("Segmento A", comoTexto(segmentoA(), {"Banco do favorecido", "Agência do favorecido",
                                                                    "Conta do favorecido", "Complemento do tipo de serviço",
                                                                    "Finalidade do DOC/TED"}));
    return k;
}

const RecordKind& segmentoBBradesco()
{
    // As text, an unset UG code gives six blanks at 227-232 instead of six zeros.
    static const RecordKind k("Segmento B", comoTexto(segmentoB(), {"Código UG centralizadora"}));
    return k;
}

const RecordKind& segmentoBPix()
{
    // Keeps the payee's document where the address form of segment B has it, at 18-32, and uses
    // the rest for PIX: the kind of key at 15-17, which is blank in the other form, and the key
    // itself at 128-226, where the due date and amounts would be.
    static const RecordKind k("Segmento B (PIX)", joined({
        inicioDetalhe("B"),
        {
            {"Tipo de chave", 15, 17, Kind::Alfa},
            {"Tipo de inscrição do favorecido", 18, 18, Kind::Num},
            {"CNPJ do favorecido", 19, 32, Kind::Num},
            {"Endereço ou QR code", 33, 62, Kind::Alfa},
            {"Informação PIX", 63, 127, Kind::Alfa},
            {"Chave PIX", 128, 226, Kind::Alfa},
            {"Brancos", 227, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoWBradesco()
{
    // Matches segmentoW up to 178 only. The revenue code, taxpayer and FGTS identifier take
    // 179-216 and push the seal from 179 to 217, so this table has to be listed afresh and cannot
    // be made with comoTexto, which leaves positions alone.
    static const RecordKind k("Segmento W", joined({
        inicioDetalhe("W"),
        {
            {"Sequência do registro complementar", 15, 15, Kind::Num, "1"},
            {"Uso da informação", 16, 16, Kind::Num, "1"},
            {"Informação complementar 1", 17, 96, Kind::Alfa},
            {"Informação complementar 2", 97, 176, Kind::Alfa},
            {"Identificador de tributo", 177, 178, Kind::Num, "01"},
            {"Código da receita", 179, 184, Kind::Alfa},
            {"Tipo de contribuinte", 185, 186, Kind::Alfa},
            {"Identificação do contribuinte", 187, 200, Kind::Alfa},
            {"Identificador do FGTS", 201, 216, Kind::Alfa},
            {"Lacre da Conectividade Social", 217, 225, Kind::Num},
            {"Dígito do lacre", 226, 227, Kind::Num},
            {"Brancos", 228, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& trailerLote()
{
    // The sum has 18 positions, three more than the amounts of the detail records, so a lote can
    // total up to a thousand times the largest single amount before the field overflows.
    static const RecordKind k("Trailer de lote", joined({
        kInicioTrailerLote,
        {
            {"Somatória dos valores", 24, 41, Kind::Valor},
            {"Somatória de quantidade de moedas", 42, 59, Kind::Num},
            {"Número de aviso de débito", 60, 65, Kind::Num},
            {"Brancos 2", 66, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

const RecordKind& trailerArquivo()
{
    // Built from kInicioTrailerArquivo and not from kTrailerArquivo, whose blanks start at 30,
    // where this record counts the accounts.
    static const RecordKind k("Trailer de arquivo", joined({
        kInicioTrailerArquivo,
        {
            {"Quantidade de contas", 30, 35, Kind::Num},
            {"Brancos 2", 36, 240, Kind::Alfa},
        },
    }));
    return k;
}

std::vector<Field> detalhe(const char* segmento, std::initializer_list<Field> proprios)
{
    // Returns plain fields for the caller to wrap in a RecordKind of its own. The fields passed in
    // must run from 15 to 230, since the start ends at 14 and the return codes begin at 231; a
    // segment that uses 231-240 for something else cannot be built this way.
    return joined({inicioDetalhe(segmento), Fields(proprios), kOcorrencias});
}

}  // namespace zelva::cnab240::leiaute
