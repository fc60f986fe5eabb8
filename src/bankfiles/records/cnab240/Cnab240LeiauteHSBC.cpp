#include "bankfiles/records/cnab240/Cnab240LeiauteHSBC.h"

#include "bankfiles/records/cnab240/Cnab240Campos.h"

namespace zelva::cnab240::leiaute::hsbc {

using layout::Kind;

namespace {

using campos::Fields;
using campos::joined;

// Positions 18-102 of both headers: the company, registered by its CNPJ,
// its code at the bank and its account.
const Fields kEmpresa = {
    {"Tipo de inscrição da empresa", 18, 18, Kind::Num, "2"},
    {"CNPJ da empresa", 19, 32, Kind::Num},
    {"Código da empresa", 33, 38, Kind::Num},
    {"Brancos da empresa", 39, 52, Kind::Alfa},
    {"Agência", 53, 57, Kind::Num},
    {"Brancos da agência", 58, 58, Kind::Alfa},
    {"Conta corrente", 59, 70, Kind::Num},
    {"Dígito da conta", 71, 71, Kind::AlfaMaiusculas},
    {"Brancos da conta", 72, 72, Kind::Alfa},
    {"Nome da empresa", 73, 102, Kind::AlfaMaiusculas},
};

// Positions 15-17 of segments A and J: inclusion, no instruction.
const Fields kMovimento = {
    {"Tipo de movimento", 15, 15, Kind::Num, "0"},
    {"Código da instrução", 16, 17, Kind::Num, "00"},
};

Fields inicioTrailerLote()
{
    return joined({campos::kInicioTrailerLote,
                   {
                       {"Brancos 2", 24, 26, Kind::Alfa},
                       {"Somatória dos valores", 27, 41, Kind::Valor},
                   }});
}

}  // namespace

const RecordKind& headerArquivo()
{
    // The return reader names the bank's code as its messages show it.
    static const RecordKind k("Header de arquivo", joined({
        {
            {"Código do banco", 1, 3, Kind::Num},
            {"Lote", 4, 7, Kind::Num, "0000"},
            {"Tipo de registro", 8, 8, Kind::Num, "0"},
            {"Brancos", 9, 17, Kind::Alfa},
        },
        kEmpresa,
        {
            {"Nome do banco", 103, 132, Kind::AlfaMaiusculas},
            {"Brancos 2", 133, 142, Kind::Alfa},
            {"Código remessa/retorno", 143, 143, Kind::Num, "1"},
            {"Data de geração", 144, 151, Kind::DataDDMMAAAA},
            {"Hora de geração", 152, 157, Kind::HoraHHMMSS},
            {"Número sequencial do arquivo", 158, 163, Kind::Num},
            {"Versão do leiaute", 164, 166, Kind::Num, "020"},
            {"Densidade de gravação", 167, 171, Kind::Num, "01600"},
            {"Código CPG", 172, 174, Kind::Alfa, "CPG"},
            {"Código Y2K", 175, 177, Kind::Alfa, "Y2K"},
            {"Brancos 3", 178, 180, Kind::Alfa},
            {"Tipo de confirmação", 181, 181, Kind::Alfa},
            {"Brancos 4", 182, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& headerLote()
{
    static const RecordKind k("Header de lote", joined({
        campos::inicioHeaderLote("020"),
        kEmpresa,
        {
            {"Mensagem", 103, 142, Kind::Alfa},
            {"Endereço", 143, 172, Kind::AlfaMaiusculas},
            {"Brancos 2", 173, 192, Kind::Alfa},
        },
        campos::kCidadeEmpresa,
        {
            {"Indicador do banco", 223, 223, Kind::Alfa, "N"},
            {"Brancos 3", 224, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoA()
{
    static const RecordKind k("Segmento A", joined({
        campos::inicioDetalhe("A"),
        kMovimento,
        {
            {"Câmara de compensação", 18, 20, Kind::AlfaMaiusculas},
            {"Banco do favorecido", 21, 23, Kind::Num},
            {"Agência do favorecido", 24, 28, Kind::Num},
            {"Brancos da agência", 29, 29, Kind::Alfa},
            {"Conta do favorecido", 30, 41, Kind::Num},
            {"Dígito da conta do favorecido", 42, 42, Kind::Alfa},
            {"Brancos da conta", 43, 43, Kind::Alfa},
            {"Nome do favorecido", 44, 73, Kind::AlfaMaiusculas},
            {"Seu número", 74, 89, Kind::Alfa},
            {"Brancos", 90, 93, Kind::Alfa},
            {"Data do pagamento", 94, 101, Kind::DataDDMMAAAA},
            {"Tipo da moeda", 102, 104, Kind::Alfa, "R$"},
            {"Brancos 2", 105, 121, Kind::Alfa},
            {"Valor do pagamento", 122, 134, Kind::Valor},
            {"Indicador do banco", 135, 135, Kind::Alfa, "N"},
            {"Brancos 3", 136, 229, Kind::Alfa},
            {"Aviso ao favorecido", 230, 230, Kind::Num, "0"},
        },
        campos::kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoB()
{
    static const RecordKind k("Segmento B", joined({
        campos::inicioDetalhe("B"),
        {
            {"Brancos", 15, 17, Kind::Alfa},
            {"Tipo de inscrição do favorecido", 18, 18, Kind::Num},
            {"CNPJ do favorecido", 19, 32, Kind::Num},
            {"Endereço do favorecido", 33, 62, Kind::AlfaMaiusculas},
            {"Brancos 2", 63, 82, Kind::Alfa},
            {"Bairro", 83, 97, Kind::AlfaMaiusculas},
            {"Cidade", 98, 117, Kind::AlfaMaiusculas},
            // The supplier's postal code as stored, its dash left out: text.
            {"CEP", 118, 122, Kind::Alfa},
            {"Complemento do CEP", 123, 125, Kind::Alfa},
            {"UF", 126, 127, Kind::AlfaMaiusculas},
            {"Brancos 3", 128, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoD()
{
    static const RecordKind k("Segmento D", joined({
        campos::inicioDetalhe("D"),
        {
            {"Brancos", 15, 39, Kind::Alfa},
            {"CNPJ do contribuinte", 40, 53, Kind::Num},
            {"Código de pagamento do INSS", 54, 57, Kind::Num},
            {"Competência", 58, 63, Kind::Num},
            {"Valor do tributo", 64, 78, Kind::Valor},
            {"Valor de outras entidades", 79, 93, Kind::Valor},
            {"Acréscimos", 94, 108, Kind::Valor},
            {"Brancos 2", 109, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoJ()
{
    static const RecordKind k("Segmento J", joined({
        campos::inicioDetalhe("J"),
        kMovimento,
        {
            {"Banco do código de barras", 18, 20, Kind::Num},
            {"Moeda do código de barras", 21, 21, Kind::Num, "9"},
            // As the bill gives it: an empty digit shortens the record.
            {"Dígito do código de barras", 22, 22, Kind::Livre},
            {"Fator de vencimento", 23, 26, Kind::Num},
            {"Valor do código de barras", 27, 36, Kind::Valor},
            {"Campo livre", 37, 61, Kind::AlfaMaiusculas},
            {"Nome do favorecido", 62, 91, Kind::AlfaMaiusculas},
            {"Data de vencimento", 92, 99, Kind::DataDDMMAAAA},
            {"Brancos", 100, 101, Kind::Alfa},
            {"Valor do título", 102, 114, Kind::Valor},
            {"Brancos 2", 115, 116, Kind::Alfa},
            {"Valor do desconto", 117, 129, Kind::Valor},
            {"Brancos 3", 130, 131, Kind::Alfa},
            {"Valor do acréscimo", 132, 144, Kind::Valor},
            {"Data do pagamento", 145, 152, Kind::DataDDMMAAAA},
            {"Brancos 4", 153, 154, Kind::Alfa},
            {"Valor do pagamento", 155, 167, Kind::Valor},
            {"Brancos 5", 168, 169, Kind::Alfa},
            {"Quantidade da moeda", 170, 182, Kind::Num},
            {"Seu número", 183, 202, Kind::AlfaMaiusculas},
            {"Brancos 6", 203, 224, Kind::Alfa},
            {"Indicador do banco", 225, 225, Kind::Alfa, "N"},
            {"Brancos 7", 226, 230, Kind::Alfa},
        },
        campos::kOcorrencias,
    }));
    return k;
}

const RecordKind& trailerLote()
{
    static const RecordKind k("Trailer de lote", joined({
        inicioTrailerLote(),
        {{"Brancos 3", 42, 240, Kind::Alfa}},
    }));
    return k;
}

const RecordKind& trailerLoteJ()
{
    static const RecordKind k("Trailer de lote", joined({
        inicioTrailerLote(),
        {
            {"Brancos 3", 42, 42, Kind::Alfa},
            {"Somatória de quantidade de moedas", 43, 57, Kind::Num},
            {"Brancos 4", 58, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& trailerArquivo()
{
    static const RecordKind k("Trailer de arquivo", campos::kTrailerArquivo);
    return k;
}

}  // namespace zelva::cnab240::leiaute::hsbc
