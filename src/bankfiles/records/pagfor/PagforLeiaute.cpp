/*
 * Describes each record as a table of named fields with first and last position (both counted,
 * from 1), a kind and, for some, a preset value. The transaction tables are assembled from a
 * common start, a 40-position middle of their own and a common end; header and trailer stand
 * alone. Each table is built on the first call of its function and then shared by reference for
 * the rest of the run. The writers set fields by these names, so a renamed field must be renamed
 * there too.
 */
#include "bankfiles/records/pagfor/PagforLeiaute.h"

#include <vector>

namespace zelva::pagfor::leiaute {

using layout::Field;
using layout::Kind;

namespace {

using Fields = std::vector<Field>;

// Covers 1 to 373 without gaps. The document value has 10 positions, so at most 9999999999 cents,
// while payment, discount and addition have 15. These two shared lists are file-level objects, so
// the transaction tables must not be first requested from another file's static initializer, which
// may run before the lists are filled.
const Fields kInicioTransacao = {
    {"Tipo de registro", 1, 1, Kind::Alfa, "1"},
    {"Tipo de inscrição do favorecido", 2, 2, Kind::Alfa},
    {"CPF/CNPJ do favorecido", 3, 17, Kind::Num},
    {"Nome do favorecido", 18, 47, Kind::AlfaMaiusculas},
    {"Endereço do favorecido", 48, 87, Kind::AlfaMaiusculas},
    {"CEP do favorecido", 88, 95, Kind::Num},
    {"Banco do favorecido", 96, 98, Kind::Num},
    {"Agência do favorecido", 99, 103, Kind::Num},
    {"Dígito da agência do favorecido", 104, 104, Kind::Alfa},
    {"Conta do favorecido", 105, 117, Kind::Num},
    {"Dígito da conta do favorecido", 118, 119, Kind::Alfa},
    {"Número do pagamento", 120, 135, Kind::Alfa},
    {"Carteira", 136, 138, Kind::Num},
    {"Nosso número", 139, 150, Kind::Num},
    {"Seu número", 151, 165, Kind::Alfa},
    {"Data de vencimento", 166, 173, Kind::Num},
    {"Data de emissão", 174, 181, Kind::Num},
    {"Data limite para desconto", 182, 189, Kind::Num},
    {"Zero", 190, 190, Kind::Alfa, "0"},
    {"Fator de vencimento", 191, 194, Kind::Num},
    {"Valor do documento", 195, 204, Kind::Valor},
    {"Valor do pagamento", 205, 219, Kind::Valor},
    {"Valor do desconto", 220, 234, Kind::Valor},
    {"Valor do acréscimo", 235, 249, Kind::Valor},
    {"Tipo de documento", 250, 251, Kind::Num},
    {"Número da nota fiscal", 252, 261, Kind::Num},
    {"Série do documento", 262, 263, Kind::Alfa},
    {"Modalidade de pagamento", 264, 265, Kind::Num},
    {"Data da efetivação do pagamento", 266, 273, Kind::Num},
    {"Moeda", 274, 276, Kind::Alfa},
    {"Situação do agendamento", 277, 278, Kind::Alfa, "01"},
    {"Ocorrência 1", 279, 280, Kind::Alfa},
    {"Ocorrência 2", 281, 282, Kind::Alfa},
    {"Ocorrência 3", 283, 284, Kind::Alfa},
    {"Ocorrência 4", 285, 286, Kind::Alfa},
    {"Ocorrência 5", 287, 288, Kind::Alfa},
    {"Tipo de movimento", 289, 289, Kind::Alfa},
    {"Código do movimento", 290, 291, Kind::Alfa, "00"},
    {"Horário para consulta de saldo", 292, 295, Kind::Alfa},
    {"Saldo disponível", 296, 310, Kind::Alfa},
    {"Valor da taxa pré-funding", 311, 325, Kind::Alfa},
    {"Reserva", 326, 331, Kind::Alfa},
    {"Sacador/avalista", 332, 371, Kind::Alfa},
    {"Reserva 2", 372, 372, Kind::Alfa},
    {"Nível da informação de retorno", 373, 373, Kind::Alfa},
};

// Resumes at 414, right after the variable middle, and ends the record at 500.
const Fields kFimTransacao = {
    {"Código da área na empresa", 414, 415, Kind::Alfa, "00"},
    {"Número do título", 416, 450, Kind::Alfa},
    {"Reserva 3", 451, 472, Kind::Alfa},
    {"Código de lançamento", 473, 477, Kind::Alfa},
    {"Reserva 4", 478, 478, Kind::Alfa},
    {"Tipo de conta do fornecedor", 479, 479, Kind::Num},
    {"Conta complementar", 480, 486, Kind::Num},
    {"Reserva 5", 487, 494, Kind::Alfa},
    {"Número sequencial", 495, 500, Kind::Num},
};

// The middle goes between the two shared parts, which keeps the fields in position order. It has
// to fill 374 to 413 exactly: ending at 412 would leave a hole, at 414 an overlap with the area
// code.
Fields transacaoCom(const Fields& complemento)
{
    Fields all = kInicioTransacao;
    all.insert(all.end(), complemento.begin(), complemento.end());
    all.insert(all.end(), kFimTransacao.begin(), kFimTransacao.end());
    return all;
}

}  // namespace

// The sequence number is preset to 000001 because the header is the first record; the writer does
// not set it.
const RecordKind& header()
{
    static const RecordKind k("Header", {
        {"Tipo de registro", 1, 1, Kind::Alfa, "0"},
        {"Código de comunicação", 2, 9, Kind::Num},
        {"Tipo de inscrição da empresa", 10, 10, Kind::Alfa, "2"},
        {"CNPJ da empresa", 11, 25, Kind::Num},
        {"Nome da empresa", 26, 65, Kind::AlfaMaiusculas},
        {"Tipo de serviço", 66, 67, Kind::Alfa, "20"},
        {"Tipo de confirmação", 68, 68, Kind::Alfa, "1"},
        {"Número da remessa", 69, 73, Kind::Num},
        {"Número do retorno", 74, 78, Kind::Alfa, "00000"},
        {"Data da gravação", 79, 86, Kind::DataAAAAMMDD},
        {"Hora da gravação", 87, 92, Kind::HoraHHMMSS},
        {"Densidade de gravação", 93, 97, Kind::Alfa},
        {"Unidade de densidade", 98, 100, Kind::Alfa},
        {"Identificação do módulo", 101, 105, Kind::Alfa},
        {"Identificação remessa/retorno", 106, 106, Kind::Alfa, "0"},
        {"Reserva", 107, 180, Kind::Alfa},
        {"Reserva 2", 181, 260, Kind::Alfa},
        {"Reserva 3", 261, 494, Kind::Alfa},
        {"Número sequencial", 495, 500, Kind::Num, "000001"},
    });
    return k;
}

// Also the table for modalities that have no layout of their own, and for 30 when the bank is 237.
const RecordKind& transacao()
{
    static const RecordKind k("Transação", transacaoCom({
        {"Informações complementares", 374, 413, Kind::AlfaMaiusculas},
    }));
    return k;
}

// The middle adds up as 1 + 6 + 2 + 2 + 29 = 40 positions. The document number keeps its preset
// zeros, as the writer does not fill it.
const RecordKind& transacaoDocTed()
{
    static const RecordKind k("Transação (DOC/TED)", transacaoCom({
        {"Tipo do DOC/TED", 374, 374, Kind::AlfaMaiusculas},
        {"Número do DOC/TED", 375, 380, Kind::Alfa, "000000"},
        {"Finalidade do DOC/TED", 381, 382, Kind::Num},
        {"Tipo de conta do DOC/TED", 383, 384, Kind::Num},
        {"Reserva do DOC/TED", 385, 413, Kind::Alfa},
    }));
    return k;
}

// With the bank at 96-98, the due factor at 191-194 and the document value at 195-204, these
// fields hold the 44 digits of a boleto's bar code: 3 + 4 + 10 + 25 + 1 + 1.
const RecordKind& transacaoCodigoBarras()
{
    static const RecordKind k("Transação (código de barras)", transacaoCom({
        {"Campo livre", 374, 398, Kind::Alfa},
        {"Dígito do código de barras", 399, 399, Kind::Livre},
        {"Código da moeda", 400, 400, Kind::Livre},
        {"Reserva do código de barras", 401, 413, Kind::Alfa},
    }));
    return k;
}

// Free field, check digit and currency sit where the bar code table has them, under the same
// names; the 13 positions after them are split 2 + 4 + 7.
const RecordKind& transacaoTituloOutroBanco()
{
    static const RecordKind k("Transação (título de outro banco)", transacaoCom({
        {"Campo livre", 374, 398, Kind::AlfaMaiusculas},
        {"Dígito do código de barras", 399, 399, Kind::Alfa},
        {"Código da moeda", 400, 400, Kind::Alfa},
        {"Reconhecimento da dívida", 401, 402, Kind::Alfa},
        {"Motivo da alegação", 403, 406, Kind::Alfa},
        {"Reserva do título", 407, 413, Kind::Alfa},
    }));
    return k;
}

// The total has 17 positions and is given in cents; the record count has 6, so it holds up to
// 999999.
const RecordKind& trailer()
{
    static const RecordKind k("Trailer", {
        {"Tipo de registro", 1, 1, Kind::Alfa, "9"},
        {"Quantidade de registros", 2, 7, Kind::Num},
        {"Total dos valores de pagamento", 8, 24, Kind::Valor},
        {"Reserva", 25, 494, Kind::Alfa},
        {"Número sequencial", 495, 500, Kind::Num},
    });
    return k;
}

}  // namespace zelva::pagfor::leiaute
