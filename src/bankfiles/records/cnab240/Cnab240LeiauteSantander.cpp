/*
 * Describes this bank's records as tables of named fields with first and last position, kind and
 * sometimes a given text. Each function joins a common start, its own fields and a common end into
 * a RecordKind, built on the first call and kept for the rest of the program. The field names are
 * the link to the writers, which set values by name, so renaming one here affects them too. The
 * first call must come after this file's namespace constants are initialised, because the headers
 * copy kEmpresa.
 */
#include "bankfiles/records/cnab240/Cnab240LeiauteSantander.h"

#include "bankfiles/records/cnab240/Cnab240Campos.h"

namespace zelva::cnab240::leiaute::santander {

using layout::Kind;

namespace {

using campos::Fields;
using campos::inicioDetalhe;
using campos::joined;
using campos::kOcorrencias;

// Positions 18-102 of both headers: the company, its agreement and its
// account. The digits are text: an agency or account digit may be a letter,
// and the writer puts "0" there when the account has none.
const Fields kEmpresa = {
    {"Tipo de inscrição da empresa", 18, 18, Kind::Num},
    {"CNPJ da empresa", 19, 32, Kind::Num},
    {"Convênio", 33, 52, Kind::Num},
    {"Agência", 53, 57, Kind::Num},
    {"Dígito da agência", 58, 58, Kind::Alfa},
    {"Conta corrente", 59, 70, Kind::Num},
    {"Dígito da conta", 71, 71, Kind::Alfa},
    {"Brancos da conta", 72, 72, Kind::Alfa},
    {"Nome da empresa", 73, 102, Kind::AlfaMaiusculas},
};

// Segment N up to its taxes' own fields.
Fields inicioN()
{
    // Covers the record up to 132 and stops short of the tax's code at 133-134, because the forms
    // differ there: some give a fixed code in their table, others leave it to the writer. What is
    // joined after this has to start at 133.
    return joined({campos::inicioMovimento("N"),
                   {
                       {"Seu número", 18, 37, Kind::AlfaMaiusculas},
                       {"Identificação da empresa", 38, 57, Kind::Num},
                       {"Nome do contribuinte", 58, 87, Kind::Alfa},
                       {"Data do pagamento", 88, 95, Kind::DataDDMMAAAA},
                       {"Valor do pagamento", 96, 110, Kind::Valor},
                       {"Código da receita", 111, 116, Kind::Alfa},
                       {"Tipo de contribuinte", 117, 118, Kind::Num},
                       {"Identificação do contribuinte", 119, 132, Kind::Num},
                   }});
}

}  // namespace

// kEmpresa ends at 102 and the bank's name runs from 103 to 132, so the closing group has to carry
// on at 133. The version passed to it is the file's, not a lote's.
const RecordKind& headerArquivo()
{
    static const RecordKind k("Header de arquivo", joined({
        campos::kInicioHeaderArquivo,
        kEmpresa,
        {
            {"Nome do banco", 103, 132, Kind::Alfa, "Banco Santander"},
        },
        campos::fimHeaderArquivo("060", "00000"),
    }));
    return k;
}

// The city group has to fill 193 to 222, between the address complement and the last blanks. The
// street number has its own five positions, with zeros given in the table, apart from the street
// at 143-172.
const RecordKind& headerLote()
{
    static const RecordKind k("Header de lote", joined({
        campos::inicioHeaderLote(),
        kEmpresa,
        {
            {"Mensagem", 103, 142, Kind::Alfa},
            {"Endereço", 143, 172, Kind::AlfaMaiusculas},
            {"Número", 173, 177, Kind::Num, "00000"},
            {"Complemento", 178, 192, Kind::Alfa},
        },
        campos::kCidadeEmpresa,
        {{"Brancos 2", 223, 240, Kind::Alfa}},
    }));
    return k;
}

// Position 29 is blank, so the payee's agency digit has no field of its own here; 42 and 43 hold
// the account digit and the agency/account digit. The amount and date asked for (94-101, 120-134)
// stand apart from the real ones (155-177), which have names of their own and so cannot be filled
// by mistake for them.
const RecordKind& segmentoA()
{
    static const RecordKind k("Segmento A", joined({
        campos::inicioMovimento("A"),
        {
            {"Câmara de compensação", 18, 20, Kind::Num},
            {"Banco do favorecido", 21, 23, Kind::Num},
            {"Agência do favorecido", 24, 28, Kind::Num},
            {"Brancos da agência", 29, 29, Kind::Alfa},
            {"Conta do favorecido", 30, 41, Kind::Num},
            {"Dígito da conta do favorecido", 42, 42, Kind::Alfa},
            {"Dígito da agência/conta do favorecido", 43, 43, Kind::Alfa},
            {"Nome do favorecido", 44, 73, Kind::AlfaMaiusculas},
            {"Seu número", 74, 93, Kind::Alfa},
            {"Data do pagamento", 94, 101, Kind::DataDDMMAAAA},
            {"Tipo da moeda", 102, 104, Kind::Alfa, "BRL"},
            {"Quantidade da moeda", 105, 119, Kind::Num},
            {"Valor do pagamento", 120, 134, Kind::Valor},
            {"Nosso número", 135, 154, Kind::Num},
            {"Data real do pagamento", 155, 162, Kind::DataDDMMAAAA},
            {"Valor real do pagamento", 163, 177, Kind::Valor},
            {"Outras informações", 178, 217, Kind::Alfa},
            {"Brancos", 218, 229, Kind::Alfa},
            {"Aviso ao favorecido", 230, 230, Kind::Num},
        },
        kOcorrencias,
    }));
    return k;
}

// Starts with inicioDetalhe, not the movement start of the other segments, and ends in blanks up
// to 240 instead of the occurrences. The CEP is a single field of eight positions, not five and
// three, so it takes the whole number at once. The shared groups have to fill the gaps up to 117
// and from 128 to 210.
const RecordKind& segmentoB()
{
    static const RecordKind k("Segmento B", joined({
        inicioDetalhe("B"),
        campos::kEnderecoFavorecido,
        {
            {"CEP", 118, 125, Kind::Num},
            {"UF", 126, 127, Kind::Alfa},
        },
        campos::kValoresDocumento,
        {
            {"Hora de geração", 211, 214, Kind::Num},
            {"Brancos 2", 215, 225, Kind::Alfa},
            {"Código do banco", 226, 229, Kind::Num, "0183"},
            {"Aviso ao favorecido", 230, 230, Kind::Num},
            {"Brancos 3", 231, 240, Kind::Alfa},
        },
    }));
    return k;
}

// The agreement has nine positions here (176-184) against twenty in the headers, so the same code
// may need a different length in the two places. The amount comes before the date, the reverse of
// segments A and O.
const RecordKind& segmentoI()
{
    static const RecordKind k("Segmento I", joined({
        campos::inicioMovimento("I"),
        {
            {"Brancos", 18, 32, Kind::Alfa},
            {"Nome da empresa", 33, 72, Kind::AlfaMaiusculas},
            {"Descrição", 73, 112, Kind::Alfa, "OCT identificada"},
            {"Valor do pagamento", 113, 127, Kind::Valor},
            {"Data do pagamento", 128, 135, Kind::DataDDMMAAAA},
            {"Seu número", 136, 155, Kind::AlfaMaiusculas},
            {"Identificação da empresa", 156, 175, Kind::Num},
            {"Convênio", 176, 184, Kind::Num},
            {"Brancos 2", 185, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

// Two fields hold a face amount under different names: "Valor do título" at 100-114 and "Valor do
// documento" at 168-182. A writer that sets one by name does not fill the other.
const RecordKind& segmentoJ()
{
    static const RecordKind k("Segmento J", joined({
        campos::inicioMovimento("J"),
        {
            {"Código de barras", 18, 61, Kind::Num},
            {"Nome do cedente", 62, 91, Kind::Alfa},
            {"Data de vencimento", 92, 99, Kind::DataDDMMAAAA},
            {"Valor do título", 100, 114, Kind::Valor},
            {"Valor do desconto", 115, 129, Kind::Valor},
            {"Valor da mora", 130, 144, Kind::Valor},
            {"Data do pagamento", 145, 152, Kind::DataDDMMAAAA},
            {"Valor do pagamento", 153, 167, Kind::Valor},
            {"Valor do documento", 168, 182, Kind::Valor},
            {"Seu número", 183, 202, Kind::AlfaMaiusculas},
            {"Identificação da empresa", 203, 222, Kind::Num},
            {"Brancos", 223, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

// The due date and the payment date are neighbours with the same format (92-99 and 100-107), so
// swapping them would still give a well-formed record.
const RecordKind& segmentoO()
{
    static const RecordKind k("Segmento O", joined({
        campos::inicioMovimento("O"),
        {
            {"Código de barras", 18, 61, Kind::Num},
            {"Nome da concessionária", 62, 91, Kind::Alfa},
            {"Data de vencimento", 92, 99, Kind::DataDDMMAAAA},
            {"Data do pagamento", 100, 107, Kind::DataDDMMAAAA},
            {"Valor do pagamento", 108, 122, Kind::Valor},
            {"Seu número", 123, 142, Kind::AlfaMaiusculas},
            {"Identificação da empresa", 143, 162, Kind::Num},
            {"Brancos", 163, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

// The tax's code is fixed in the table, and kTributoGps has to fill 135 to 230, up to the
// occurrences.
const RecordKind& segmentoNGps()
{
    static const RecordKind k("Segmento N (GPS)", joined({
        inicioN(),
        {
            {"Identificação do tributo", 133, 134, Kind::Alfa, "17"},
        },
        campos::kTributoGps,
        kOcorrencias,
    }));
    return k;
}

// The amounts are 15 positions each and follow on without a gap: principal from 160, fine from
// 175, interest from 190. Changing the width of one moves all that come after it.
const RecordKind& segmentoNDarf()
{
    static const RecordKind k("Segmento N (DARF)", joined({
        inicioN(),
        {
            {"Identificação do tributo", 133, 134, Kind::Alfa, "16"},
            {"Período de apuração", 135, 142, Kind::DataDDMMAAAA},
            {"Número de referência", 143, 159, Kind::Num},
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

// Only the period at 135-142 is written out here, as a full date; the shared group takes over at
// 143 and runs to 230.
const RecordKind& segmentoNDarfSimples()
{
    static const RecordKind k("Segmento N (DARF Simples)", joined({
        inicioN(),
        {
            {"Identificação do tributo", 133, 134, Kind::Alfa, "18"},
            {"Período de apuração", 135, 142, Kind::DataDDMMAAAA},
        },
        campos::kTributoDarfSimples,
        kOcorrencias,
    }));
    return k;
}

// Takes the shared group for the tax's code instead of a fixed text, because one layout serves
// several GARE forms and the writer has to name the one being paid.
const RecordKind& segmentoNGare()
{
    static const RecordKind k("Segmento N (GARE)", joined({
        inicioN(),
        campos::kIdentificacaoTributo,
        campos::kTributoGare,
        kOcorrencias,
    }));
    return k;
}

// The code at 133-134 is numeric with no given text, since three taxes share this layout and the
// writer must supply it. The shared vehicle group covers 135 to 162; the twelve positions at
// 164-175 are this layout's own, so its blanks start only at 176.
const RecordKind& segmentoNVeiculo()
{
    static const RecordKind k("Segmento N (IPVA, licenciamento, DPVAT)", joined({
        inicioN(),
        {
            {"Identificação do tributo", 133, 134, Kind::Num},
        },
        campos::kTributoVeiculo,
        {
            {"Opção de retirada do CRVL", 163, 163, Kind::Alfa},
            {"Novo Renavam", 164, 175, Kind::Num},
            {"Brancos", 176, 230, Kind::Alfa},
        },
        kOcorrencias,
    }));
    return k;
}

// One shared group describes the whole record, so nothing is joined to it.
const RecordKind& trailerArquivo()
{
    static const RecordKind k("Trailer de arquivo", campos::kTrailerArquivo);
    return k;
}

}  // namespace zelva::cnab240::leiaute::santander
