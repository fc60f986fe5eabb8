#include "bankfiles/records/cnab240/Cnab240LeiauteItau.h"

#include "bankfiles/records/cnab240/Cnab240Campos.h"

namespace zelva::cnab240::leiaute::itau {

using layout::Kind;

namespace {

using campos::Fields;
using campos::joined;

// Positions 1-17 of a detail record; every segment but B has the movement
// code "000" (inclusion) at 15-17.
Fields inicio(const char* segmento)
{
    return joined({campos::inicioDetalhe(segmento), {{"Tipo de movimento", 15, 17, Kind::Num, "000"}}});
}

// Positions 18-102 of both headers: the company and its account.
const Fields kEmpresa = {
    {"Tipo de inscrição da empresa", 18, 18, Kind::Num},
    {"CNPJ da empresa", 19, 32, Kind::Num},
    {"Brancos da empresa", 33, 52, Kind::Alfa},
    {"Agência", 53, 57, Kind::Num},
    {"Brancos da agência", 58, 58, Kind::Alfa},
    {"Conta corrente", 59, 70, Kind::Num},
    {"Brancos da conta", 71, 71, Kind::Alfa},
    {"Dígito da conta", 72, 72, Kind::AlfaMaiusculas},
    {"Nome da empresa", 73, 102, Kind::AlfaMaiusculas},
};

// Positions 1-32 of the segments B: the payee.
Fields inicioB()
{
    return joined({campos::inicioDetalhe("B"),
                   {
                       {"Tipo de chave", 15, 17, Kind::Alfa},
                       {"Tipo de inscrição do favorecido", 18, 18, Kind::Num},
                       {"CNPJ do favorecido", 19, 32, Kind::Num},
                   }});
}

// Positions 33-127 of the segments B: the supplier's address.
const Fields kEnderecoB = {
    {"Endereço do favorecido", 33, 62, Kind::AlfaMaiusculas},
    {"Número", 63, 67, Kind::Alfa},
    {"Complemento", 68, 82, Kind::Alfa},
    {"Bairro", 83, 97, Kind::AlfaMaiusculas},
    {"Cidade", 98, 117, Kind::AlfaMaiusculas},
    {"CEP", 118, 125, Kind::Num},
    {"UF", 126, 127, Kind::AlfaMaiusculas},
};

// Positions 196-240 of segment N, after the tax block.
const Fields kFimN = {
    {"Seu número", 196, 215, Kind::Alfa},
    {"Nosso número", 216, 230, Kind::Alfa},
    {"Ocorrências", 231, 240, Kind::Alfa},
};

// Positions 18-23 of the tax blocks that carry a revenue code.
const Fields kContribuinte = {
    {"Código da receita", 20, 23, Kind::Alfa},
    {"Tipo de contribuinte", 24, 24, Kind::Num},
    {"Identificação do contribuinte", 25, 38, Kind::Num},
};

Fields trailerLote(Fields totais)
{
    return joined({campos::kInicioTrailerLote, std::move(totais),
                   {{"Ocorrências", 231, 240, Kind::Alfa}}});
}

}  // namespace

const RecordKind& headerArquivo()
{
    static const RecordKind k("Header de arquivo", joined({
        {
            {"Banco", 1, 3, Kind::Num},
            {"Lote", 4, 7, Kind::Num, "0000"},
            {"Tipo de registro", 8, 8, Kind::Num, "0"},
            {"Brancos", 9, 14, Kind::Alfa},
            {"Versão do leiaute", 15, 17, Kind::Num, "080"},
        },
        kEmpresa,
        {
            {"Nome do banco", 103, 132, Kind::Alfa, "BANCO ITAU SA"},
            {"Brancos 2", 133, 142, Kind::Alfa},
            {"Código remessa/retorno", 143, 143, Kind::Num, "1"},
            {"Data de geração", 144, 151, Kind::DataDDMMAAAA},
            {"Hora de geração", 152, 157, Kind::HoraHHMMSS},
            {"Zeros", 158, 166, Kind::Num},
            {"Densidade de gravação", 167, 171, Kind::Num},
            {"Brancos 3", 172, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& headerLote()
{
    static const RecordKind k("Header de lote", joined({
        campos::inicioHeaderLote("040"),
        kEmpresa,
        {
            {"Finalidade do lote", 103, 132, Kind::Alfa},
            {"Histórico da conta", 133, 142, Kind::Alfa},
            {"Endereço", 143, 172, Kind::AlfaMaiusculas},
            {"Número", 173, 177, Kind::Num},
            {"Complemento", 178, 192, Kind::Alfa},
        },
        campos::kCidadeEmpresa,
        {
            {"Brancos 2", 223, 230, Kind::Alfa},
            {"Ocorrências", 231, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoA()
{
    static const RecordKind k("Segmento A", joined({
        inicio("A"),
        {
            {"Câmara e conta do favorecido", 18, 43, Kind::Alfa},
            {"Nome do favorecido", 44, 73, Kind::AlfaMaiusculas},
            {"Seu número", 74, 93, Kind::Alfa},
            {"Data do pagamento", 94, 101, Kind::DataDDMMAAAA},
            {"Tipo da moeda", 102, 104, Kind::Alfa, "009"},
            {"Informação PIX", 105, 119, Kind::Num},
            {"Valor do pagamento", 120, 134, Kind::Valor},
            {"Nosso número", 135, 149, Kind::Alfa},
            {"Brancos", 150, 154, Kind::Alfa},
            {"Data efetiva", 155, 162, Kind::Num},
            {"Valor efetivo", 163, 177, Kind::Num},
            {"Finalidade detalhe", 178, 195, Kind::Alfa},
            {"Brancos 2", 196, 197, Kind::Alfa},
            {"Número do documento", 198, 203, Kind::Num},
            {"CNPJ do favorecido", 204, 217, Kind::Num},
            {"Finalidade DOC", 218, 219, Kind::Alfa},
            {"Finalidade TED", 220, 224, Kind::Alfa},
            {"Brancos 3", 225, 229, Kind::Alfa},
            {"Aviso ao favorecido", 230, 230, Kind::Num},
            {"Ocorrências", 231, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoB()
{
    static const RecordKind k("Segmento B", joined({
        inicioB(),
        kEnderecoB,
        {
            {"E-mail ou chave PIX", 128, 227, Kind::Alfa},
            {"Brancos", 228, 230, Kind::Alfa},
            {"Ocorrências", 231, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoBTributo()
{
    static const RecordKind k("Segmento B", joined({
        campos::inicioDetalhe("B"),
        {{"Brancos", 15, 32, Kind::Alfa}},
        kEnderecoB,
        {
            {"Telefone", 128, 138, Kind::Alfa},
            {"Valor dos acréscimos", 139, 152, Kind::Num},
            {"Valor dos honorários", 153, 166, Kind::Num},
            {"Brancos 2", 167, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoJ()
{
    static const RecordKind k("Segmento J", joined({
        inicio("J"),
        {
            {"Código de barras", 18, 61, Kind::Num},
            {"Nome do favorecido", 62, 91, Kind::AlfaMaiusculas},
            {"Data de vencimento", 92, 99, Kind::DataDDMMAAAA},
            {"Valor do título", 100, 114, Kind::Valor},
            {"Valor do desconto", 115, 129, Kind::Valor},
            {"Valor da mora", 130, 144, Kind::Valor},
            {"Data do pagamento", 145, 152, Kind::DataDDMMAAAA},
            {"Valor do pagamento", 153, 167, Kind::Valor},
            {"Zeros", 168, 182, Kind::Num},
            {"Seu número", 183, 202, Kind::AlfaMaiusculas},
            {"Brancos", 203, 215, Kind::Alfa},
            {"Nosso número", 216, 230, Kind::Alfa},
            {"Ocorrências", 231, 240, Kind::Alfa},
        },
    }));
    return k;
}

namespace {
Fields inicioJ52() { return joined({inicio("J"), campos::kPagadorBeneficiarioJ52}); }
}  // namespace

const RecordKind& segmentoJ52()
{
    static const RecordKind k("Segmento J-52", joined({inicioJ52(), campos::kSacadorJ52}));
    return k;
}

const RecordKind& segmentoJ52Pix()
{
    static const RecordKind k("Segmento J-52 (PIX)", joined({
        inicioJ52(),
        {
            {"QR code PIX", 132, 208, Kind::Alfa},
            {"Chave PIX", 209, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoO()
{
    static const RecordKind k("Segmento O", joined({
        inicio("O"),
        {
            {"Linha digitável", 18, 65, Kind::Alfa},
            {"Nome do contribuinte", 66, 95, Kind::Alfa},
            {"Data de vencimento", 96, 103, Kind::DataDDMMAAAA},
            {"Tipo da moeda", 104, 106, Kind::Alfa, "REA"},
            {"Quantidade da moeda", 107, 121, Kind::Valor},
            {"Valor a pagar", 122, 136, Kind::Valor},
            {"Data do pagamento", 137, 144, Kind::DataDDMMAAAA},
            {"Valor pago", 145, 159, Kind::Valor},
            {"Brancos", 160, 174, Kind::Alfa},
            {"Seu número", 175, 194, Kind::Alfa},
            {"Brancos 2", 195, 215, Kind::Alfa},
            {"Nosso número", 216, 230, Kind::Alfa},
            {"Ocorrências", 231, 240, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& segmentoNGps()
{
    static const RecordKind k("Segmento N (GPS)", joined({
        inicio("N"),
        {
            {"Identificação do tributo", 18, 19, Kind::Num, "01"},
            {"Código de pagamento", 20, 23, Kind::Num},
            {"Competência", 24, 29, Kind::Num},
            {"Identificação do contribuinte", 30, 43, Kind::Num},
            {"Valor do INSS", 44, 57, Kind::Valor},
            {"Valor de outras entidades", 58, 71, Kind::Valor},
            {"Atualização monetária", 72, 85, Kind::Valor},
            {"Valor arrecadado", 86, 99, Kind::Valor},
            {"Data do pagamento", 100, 107, Kind::DataDDMMAAAA},
            {"Brancos", 108, 115, Kind::Alfa},
            {"Informações complementares", 116, 165, Kind::Alfa},
            {"Nome do contribuinte", 166, 195, Kind::AlfaMaiusculas},
        },
        kFimN,
    }));
    return k;
}

const RecordKind& segmentoNDarf()
{
    static const RecordKind k("Segmento N (DARF)", joined({
        inicio("N"),
        {{"Identificação do tributo", 18, 19, Kind::Num, "02"}},
        kContribuinte,
        {
            {"Período de apuração", 39, 46, Kind::Num},
            {"Número de referência", 47, 63, Kind::Num},
            {"Valor principal", 64, 77, Kind::Valor},
            {"Valor da multa", 78, 91, Kind::Valor},
            {"Valor dos juros e encargos", 92, 105, Kind::Valor},
            {"Valor total", 106, 119, Kind::Valor},
            {"Data de vencimento", 120, 127, Kind::DataDDMMAAAA},
            {"Data do pagamento", 128, 135, Kind::DataDDMMAAAA},
            {"Brancos", 136, 165, Kind::Alfa},
            {"Nome do contribuinte", 166, 195, Kind::AlfaMaiusculas},
        },
        kFimN,
    }));
    return k;
}

const RecordKind& segmentoNDarfSimples()
{
    static const RecordKind k("Segmento N (DARF Simples)", joined({
        inicio("N"),
        {{"Identificação do tributo", 18, 19, Kind::Num, "03"}},
        kContribuinte,
        {
            {"Período de apuração", 39, 46, Kind::Num},
            {"Receita bruta acumulada", 47, 55, Kind::Valor},
            // Written as worked out: 10000 or more takes all its digits.
            {"Percentual sobre a receita bruta", 56, 59, Kind::Livre},
            {"Brancos", 60, 63, Kind::Alfa},
            {"Valor principal", 64, 77, Kind::Valor},
            {"Valor da multa", 78, 91, Kind::Valor},
            {"Valor dos juros e encargos", 92, 105, Kind::Valor},
            {"Valor total", 106, 119, Kind::Valor},
            {"Data de vencimento", 120, 127, Kind::DataDDMMAAAA},
            {"Data do pagamento", 128, 135, Kind::DataDDMMAAAA},
            {"Brancos 2", 136, 165, Kind::Alfa},
            {"Nome do contribuinte", 166, 195, Kind::AlfaMaiusculas},
        },
        kFimN,
    }));
    return k;
}

const RecordKind& segmentoNGare()
{
    static const RecordKind k("Segmento N (GARE)", joined({
        inicio("N"),
        {{"Identificação do tributo", 18, 19, Kind::Num, "05"}},
        kContribuinte,
        {
            {"Inscrição estadual", 39, 50, Kind::Num},
            {"Dívida ativa", 51, 63, Kind::Num},
            {"Período de referência", 64, 69, Kind::Num},
            {"Parcela ou notificação", 70, 82, Kind::Num},
            {"Valor da receita", 83, 96, Kind::Valor},
            {"Valor dos juros", 97, 110, Kind::Valor},
            {"Valor da multa", 111, 124, Kind::Valor},
            {"Valor do pagamento", 125, 138, Kind::Valor},
            {"Data de vencimento", 139, 146, Kind::DataDDMMAAAA},
            {"Data do pagamento", 147, 154, Kind::DataDDMMAAAA},
            {"Brancos", 155, 165, Kind::Alfa},
            {"Nome do contribuinte", 166, 195, Kind::AlfaMaiusculas},
        },
        kFimN,
    }));
    return k;
}

const RecordKind& segmentoNIpva()
{
    static const RecordKind k("Segmento N (IPVA/DPVAT)", joined({
        inicio("N"),
        {
            {"Identificação do tributo", 18, 19, Kind::Num},
            {"Brancos", 20, 23, Kind::Alfa},
            {"Tipo de contribuinte", 24, 24, Kind::Num},
            {"Identificação do contribuinte", 25, 38, Kind::Num},
            {"Ano base", 39, 42, Kind::Num},
            {"Renavam", 43, 51, Kind::Num},
            {"UF", 52, 53, Kind::Alfa},
            {"Município", 54, 58, Kind::Num},
            {"Placa", 59, 65, Kind::Num},
            {"Opção de pagamento", 66, 66, Kind::Alfa},
            {"Valor do tributo", 67, 80, Kind::Valor},
            {"Valor do desconto", 81, 94, Kind::Valor},
            {"Valor do pagamento", 95, 108, Kind::Valor},
            {"Data de vencimento", 109, 116, Kind::DataDDMMAAAA},
            {"Data do pagamento", 117, 124, Kind::DataDDMMAAAA},
            {"Brancos 2", 125, 165, Kind::Alfa},
            {"Nome do contribuinte", 166, 195, Kind::AlfaMaiusculas},
        },
        kFimN,
    }));
    return k;
}

const RecordKind& trailerLoteAJ()
{
    static const RecordKind k("Trailer de lote", trailerLote({
        {"Somatória dos valores", 24, 41, Kind::Valor},
        {"Zeros", 42, 59, Kind::Num},
        {"Brancos 2", 60, 230, Kind::Alfa},
    }));
    return k;
}

const RecordKind& trailerLoteO()
{
    static const RecordKind k("Trailer de lote", trailerLote({
        {"Somatória dos valores", 24, 41, Kind::Valor},
        {"Somatória de quantidade de moedas", 42, 56, Kind::Valor},
        {"Brancos 2", 57, 230, Kind::Alfa},
    }));
    return k;
}

const RecordKind& trailerLoteN()
{
    static const RecordKind k("Trailer de lote", trailerLote({
        {"Somatória dos valores", 24, 37, Kind::Valor},
        {"Segunda somatória", 38, 51, Kind::Valor},
        {"Somatória dos acréscimos", 52, 65, Kind::Valor},
        {"Somatória arrecadada", 66, 79, Kind::Valor},
        {"Brancos 2", 80, 230, Kind::Alfa},
    }));
    return k;
}

const RecordKind& trailerArquivo()
{
    static const RecordKind k("Trailer de arquivo", campos::kTrailerArquivo);
    return k;
}

}  // namespace zelva::cnab240::leiaute::itau
