/*
 * Describes, as data, the fixed-width records of the CNAB 400 and CNAB 240 collection files. A
 * field has a name, its first and last position (from 1, both included), a kind and, in some
 * cases, its fixed content. Each function builds its table once, joining pieces that several
 * records share, and returns the same object on later calls. Writers and readers reach a field by
 * its name, so renaming one here breaks callers without a compile error. Every table covers its
 * record from position 1 to 400 or 240 with no gap or overlap, and a change has to keep that.
 */
#include "boletos/engine/files/LeiautesCobranca.h"

#include <vector>

#include "boletos/engine/zbCodigoBarra.h"

namespace zelva::boletos::leiaute {

using layout::Field;
using layout::Kind;

namespace {

using Fields = std::vector<Field>;

// Appends the parts in the order given and neither sorts nor checks them, so callers must pass
// them by ascending position. The elements of an initializer_list are const, which is why the
// fields are copied and the shared pieces stay intact for the next table.
Fields joined(std::initializer_list<Fields> parts)
{
    Fields all;
    for (const Fields& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Binds each table to Formatar, the same padding function the file writers call directly, so that
// both fill and cut values alike. The callers pass literals as nome, so the view stays valid
// however long it is kept.
RecordKind formatado(std::string_view nome, Fields campos) { return RecordKind(nome, std::move(campos), &Formatar); }

// Positions 1-26 of a CNAB 400 remittance header.
const Fields kInicioHeader400 = {
    {"Tipo de registro", 1, 1, Kind::Num, "0"},
    {"Operação", 2, 2, Kind::Num, "1"},
    {"Literal de remessa", 3, 9, Kind::Alfa, "REMESSA"},
    {"Código do serviço", 10, 11, Kind::Num, "01"},
    {"Literal de serviço", 12, 26, Kind::Alfa, "COBRANCA"},
};

// Positions 47-100 of a CNAB 400 header.
const Fields kEmpresaBanco400 = {
    {"Nome da empresa", 47, 76, Kind::Alfa},
    {"Código do banco", 77, 79, Kind::Num},
    {"Nome do banco", 80, 94, Kind::Alfa},
    {"Data de gravação", 95, 100, Kind::DataDDMMAA},
};

// The payer of a CNAB 400 title record, 219-351.
const Fields kPagador400 = {
    {"Tipo de inscrição do pagador", 219, 220, Kind::Num},
    {"CPF/CNPJ do pagador", 221, 234, Kind::Num},
};
// Kept apart from kPagador400 because the payer's name lies between them, at 235-274, and the
// banks divide that stretch differently: bank 341 has 30 positions and 10 blanks, bank 104 uses
// all 40.
const Fields kEnderecoPagador400 = {
    {"Endereço do pagador", 275, 314, Kind::Alfa},
    {"Bairro do pagador", 315, 326, Kind::Alfa},
    {"CEP do pagador", 327, 334, Kind::Livre},
    {"Cidade do pagador", 335, 349, Kind::Alfa},
    {"UF do pagador", 350, 351, Kind::Livre},
};

// The paying account of bank 104's CNAB 240 records: agency, account and
// their digits, 20 positions from `de`.
Fields conta104(int de)
{
    // With de = 53 the agency takes 53-57, its digit 58, the account 59-70, its digit 71 and the
    // joint digit 72, so the caller's next field starts at de + 20 = 73.
    return {
        {"Agência", de, de + 4, Kind::Num},
        {"Dígito da agência", de + 5, de + 5, Kind::Num},
        {"Conta", de + 6, de + 17, Kind::Num},
        {"Dígito da conta", de + 18, de + 18, Kind::Num},
        {"Dígito da agência/conta", de + 19, de + 19, Kind::Num},
    };
}

// Positions 1-17 of a type 3 record, the same for the segments sent (P, Q) and received (T, U);
// what a caller joins after it must start at 18. The lot is fixed at "0001", in step with
// headerLote240 and trailerLote240.
Fields inicioDetalhe240(const char* segmento)
{
    return {
        {"Banco", 1, 3, Kind::Num, "104"},
        {"Lote", 4, 7, Kind::Num, "0001"},
        {"Tipo de registro", 8, 8, Kind::Num, "3"},
        {"Número do registro", 9, 13, Kind::Num},
        {"Segmento", 14, 14, Kind::Alfa, segmento},
        {"Brancos", 15, 15, Kind::Alfa},
        {"Código de movimento", 16, 17, Kind::Num},
    };
}

// What every CNAB 400 collection return keeps at the same positions of a
// title's record, around what each bank puts between.
Fields detalheRetorno400(const Fields& doBanco)
{
    // doBanco has to fill 22-152 exactly. The piece ends at 165, where finalRetorno400 takes over,
    // so the two are joined in this order to make a whole record.
    return joined({
        {
            {"Tipo de registro", 1, 1, Kind::Num},
            {"Tipo de inscrição da empresa", 2, 3, Kind::Alfa},
            {"CPF/CNPJ da empresa", 4, 17, Kind::Alfa},
            {"Agência", 18, 21, Kind::Alfa},
        },
        doBanco,
        {
            {"Valor do título", 153, 165, Kind::Valor},
        },
    });
}

// The second half of the record, from 166 to 400. antesDaTarifa has to fill 166-175 and credito
// 293-324, the two stretches where the banks differ; the amounts between them, 13 positions each,
// stay put for both.
Fields finalRetorno400(const Fields& antesDaTarifa, const Fields& credito)
{
    return joined({
        antesDaTarifa,
        {
            {"Tarifa de cobrança", 176, 188, Kind::Valor},
            {"Reserva 10", 189, 214, Kind::Alfa},
            {"Valor do IOF", 215, 227, Kind::Valor},
            {"Valor do abatimento", 228, 240, Kind::Valor},
            {"Valor do desconto", 241, 253, Kind::Valor},
            {"Valor pago", 254, 266, Kind::Valor},
            {"Valor de juros de mora", 267, 279, Kind::Valor},
            {"Outros créditos", 280, 292, Kind::Valor},
        },
        credito,
        {
            {"Nome do pagador", 325, 354, Kind::Alfa},
            {"Reserva 7", 355, 400, Kind::Alfa},
        },
    });
}

}  // namespace

// The account has only five positions here, 33-37, after a two-position complement that
// gerarRemessa does not set. The agency, complement, account and digit sit in the same order in
// detalhe400Itau, nine positions earlier.
const RecordKind& header400Itau()
{
    // A local static is built on the first call, once even with several threads, and lives until
    // the program ends, so callers may keep the reference. Its shared pieces are globals of this
    // file: a first call from another file's static initialiser could come before they are built.
    static const RecordKind k = formatado("Header", joined({
        kInicioHeader400,
        {
            {"Agência", 27, 30, Kind::Num},
            {"Complemento", 31, 32, Kind::Num},
            {"Conta", 33, 37, Kind::Num},
            {"Dígito da conta", 38, 38, Kind::Alfa},
            {"Brancos", 39, 46, Kind::Alfa},
        },
        kEmpresaBanco400,
        {
            {"Brancos 2", 101, 394, Kind::Alfa},
            {"Número sequencial", 395, 400, Kind::Num, "000001"},
        },
    }));
    return k;
}

// Carries its own fixed "1" and "I"; gerarRemessa fills the rest by name. It sets no complement,
// currency quantity, collecting agency or instructions itself, so those fields are left to what
// the record puts in an unset field.
const RecordKind& detalhe400Itau()
{
    static const RecordKind k = formatado("Detalhe", joined({
        {
            {"Tipo de registro", 1, 1, Kind::Num, "1"},
            {"Tipo de inscrição da empresa", 2, 3, Kind::Num},
            {"CPF/CNPJ da empresa", 4, 17, Kind::Num},
            {"Agência", 18, 21, Kind::Num},
            {"Complemento", 22, 23, Kind::Num},
            {"Conta", 24, 28, Kind::Num},
            {"Dígito da conta", 29, 29, Kind::Alfa},
            {"Brancos", 30, 37, Kind::Alfa},
            {"Uso da empresa", 38, 62, Kind::Alfa},
            {"Nosso número", 63, 70, Kind::Num},
            {"Quantidade de moeda", 71, 83, Kind::Num},
            {"Carteira", 84, 86, Kind::Num},
            {"Uso do banco", 87, 107, Kind::Alfa},
            {"Código da carteira", 108, 108, Kind::Alfa, "I"},
            {"Código de ocorrência", 109, 110, Kind::Num},
            {"Número do documento", 111, 120, Kind::Alfa},
            {"Data de vencimento", 121, 126, Kind::DataDDMMAA},
            {"Valor do título", 127, 139, Kind::Valor},
            {"Código do banco", 140, 142, Kind::Num},
            {"Agência cobradora", 143, 147, Kind::Num},
            {"Espécie do título", 148, 149, Kind::Num},
            {"Aceite", 150, 150, Kind::Alfa},
            {"Data de emissão", 151, 156, Kind::DataDDMMAA},
            {"Instruções", 157, 160, Kind::Alfa},
            {"Juros de mora", 161, 173, Kind::Valor},
            {"Data limite do desconto", 174, 179, Kind::DataDDMMAA},
            {"Valor do desconto", 180, 192, Kind::Valor},
            {"Valor do IOF", 193, 205, Kind::Valor},
            {"Valor do abatimento", 206, 218, Kind::Valor},
        },
        kPagador400,
        {
            {"Nome do pagador", 235, 264, Kind::Alfa},
            {"Brancos 2", 265, 274, Kind::Alfa},
        },
        kEnderecoPagador400,
        {
            {"Brancos 3", 352, 394, Kind::Alfa},
            {"Número sequencial", 395, 400, Kind::Num},
        },
    }));
    return k;
}

// Differs from header400Itau in 27-46, where the account has 11 positions and no complement, and
// at the end. Two counters stand side by side there: 390-394 numbers the file, while 395-400
// numbers the line within it and is fixed at 1 for a header.
const RecordKind& header400Caixa()
{
    static const RecordKind k = formatado("Header", joined({
        kInicioHeader400,
        {
            {"Agência", 27, 30, Kind::Num},
            {"Conta", 31, 41, Kind::Num},
            {"Dígito da conta", 42, 42, Kind::Alfa},
            {"Brancos", 43, 46, Kind::Alfa},
        },
        kEmpresaBanco400,
        {
            {"Brancos 2", 101, 389, Kind::Alfa},
            {"Número sequencial do arquivo", 390, 394, Kind::Num},
            {"Número sequencial", 395, 400, Kind::Num, "000001"},
        },
    }));
    return k;
}

// The kind of title and the acceptance are fixed in the table ("09" and "N"), where detalhe400Itau
// leaves them to the title. Positions 161-218 are a single numeric field of 58, covering what the
// other layout splits into interest, discount date, discount, IOF and rebate (13 + 6 + 13 + 13 +
// 13). The payer's name runs on to 274, with no blanks after it.
const RecordKind& detalhe400Caixa()
{
    static const RecordKind k = formatado("Detalhe", joined({
        {
            {"Tipo de registro", 1, 1, Kind::Num, "1"},
            {"Tipo de inscrição da empresa", 2, 3, Kind::Num},
            {"CPF/CNPJ da empresa", 4, 17, Kind::Num},
            {"Agência", 18, 21, Kind::Num},
            {"Conta", 22, 32, Kind::Num},
            {"Dígito da conta", 33, 33, Kind::Alfa},
            {"Brancos", 34, 35, Kind::Alfa},
            {"Taxa de permanência", 36, 37, Kind::Num},
            {"Uso da empresa", 38, 62, Kind::Alfa},
            {"Nosso número", 63, 72, Kind::Num},
            {"Dígito do nosso número", 73, 73, Kind::Num},
            {"Brancos 2", 74, 76, Kind::Alfa},
            {"Mensagem", 77, 106, Kind::Alfa},
            {"Carteira", 107, 108, Kind::Num},
            {"Código de ocorrência", 109, 110, Kind::Num},
            {"Número do documento", 111, 120, Kind::Alfa},
            {"Data de vencimento", 121, 126, Kind::DataDDMMAA},
            {"Valor do título", 127, 139, Kind::Valor},
            {"Código do banco", 140, 142, Kind::Num},
            {"Agência cobradora", 143, 147, Kind::Num},
            {"Espécie do título", 148, 149, Kind::Num, "09"},
            {"Aceite", 150, 150, Kind::Alfa, "N"},
            {"Data de emissão", 151, 156, Kind::DataDDMMAA},
            {"Instruções", 157, 160, Kind::Alfa},
            {"Juros, desconto, IOF e abatimento", 161, 218, Kind::Num},
        },
        kPagador400,
        {
            {"Nome do pagador", 235, 274, Kind::Alfa},
        },
        kEnderecoPagador400,
        {
            {"Juros após o vencimento", 352, 367, Kind::Num},
            {"Brancos 3", 368, 389, Kind::Alfa},
            {"Prazo de protesto", 390, 393, Kind::Num},
            {"Moeda", 394, 394, Kind::Num, "1"},
            {"Número sequencial", 395, 400, Kind::Num},
        },
    }));
    return k;
}

// Nothing in it depends on the bank. The line number has no fixed content, because it follows the
// number of titles: the writer has to set it to the titles plus 2, counting the header and this
// line.
const RecordKind& trailer400()
{
    static const RecordKind k = formatado("Trailer", {
        {"Tipo de registro", 1, 1, Kind::Num, "9"},
        {"Brancos", 2, 394, Kind::Alfa},
        {"Número sequencial", 395, 400, Kind::Num},
    });
    return k;
}

// The lot number and record type mark the level of each 240 record: 0000 and 0 here, 0001 and 1
// for the lot header, 0001 and 3 for the segments, 0001 and 5 for the lot trailer, 9999 and 9 for
// the file trailer. The file number, date and time are left for the writer to set.
const RecordKind& headerArquivo240()
{
    static const RecordKind k = formatado("Header de arquivo", joined({
        {
            {"Banco", 1, 3, Kind::Num, "104"},
            {"Lote", 4, 7, Kind::Num, "0000"},
            {"Tipo de registro", 8, 8, Kind::Num, "0"},
            {"Brancos", 9, 17, Kind::Alfa},
            {"Tipo de inscrição da empresa", 18, 18, Kind::Num},
            {"CPF/CNPJ da empresa", 19, 32, Kind::Num},
            {"Código do beneficiário", 33, 48, Kind::Num},
            {"Brancos 2", 49, 52, Kind::Alfa},
        },
        conta104(53),
        {
            {"Nome da empresa", 73, 102, Kind::Alfa},
            {"Nome do banco", 103, 132, Kind::Alfa, "CAIXA ECONOMICA FEDERAL"},
            {"Brancos 3", 133, 142, Kind::Alfa},
            {"Código remessa/retorno", 143, 143, Kind::Num, "1"},
            {"Data de geração", 144, 151, Kind::DataDDMMAAAA},
            {"Hora de geração", 152, 157, Kind::HoraHHMMSS},
            {"Número sequencial do arquivo", 158, 163, Kind::Num},
            {"Versão do leiaute", 164, 166, Kind::Num, "030"},
            {"Densidade de gravação", 167, 171, Kind::Num},
            {"Reservado do banco", 172, 191, Kind::Alfa},
            {"Situação do arquivo", 192, 211, Kind::Alfa},
            {"Brancos 4", 212, 240, Kind::Alfa},
        },
    }));
    return k;
}

// Looks like the file header but is shifted: the CPF/CNPJ has 15 positions here against 14 there,
// so the beneficiary code starts at 34 and not 33, and the account at 54 and not 53. Positions
// can't be copied from one to the other.
const RecordKind& headerLote240()
{
    static const RecordKind k = formatado("Header de lote", joined({
        {
            {"Banco", 1, 3, Kind::Num, "104"},
            {"Lote", 4, 7, Kind::Num, "0001"},
            {"Tipo de registro", 8, 8, Kind::Num, "1"},
            {"Tipo de operação", 9, 9, Kind::Alfa, "R"},
            {"Tipo de serviço", 10, 11, Kind::Num, "01"},
            {"Zeros", 12, 13, Kind::Num},
            {"Versão do leiaute do lote", 14, 16, Kind::Num, "020"},
            {"Brancos", 17, 17, Kind::Alfa},
            {"Tipo de inscrição da empresa", 18, 18, Kind::Num},
            {"CPF/CNPJ da empresa", 19, 33, Kind::Num},
            {"Código do beneficiário", 34, 49, Kind::Num},
            {"Brancos 2", 50, 53, Kind::Alfa},
        },
        conta104(54),
        {
            {"Nome da empresa", 74, 103, Kind::Alfa},
            {"Mensagens", 104, 183, Kind::Alfa},
            {"Número do arquivo", 184, 191, Kind::Num},
            {"Data do arquivo", 192, 199, Kind::DataDDMMAAAA},
            {"Brancos 3", 200, 240, Kind::Alfa},
        },
    }));
    return k;
}

// First record of a title sent to bank 104, with its numbers, dates and amounts; segmentoQ adds
// the payer. Interest, discount, protest and write-off each have a code field beside their date,
// value or days, and a writer has to keep the two in agreement. Amounts take 15 positions here,
// against 13 in the 400 records. Position 58-60 holds three one-digit codes as one fixed "111".
const RecordKind& segmentoP()
{
    static const RecordKind k = formatado("Segmento P", joined({
        inicioDetalhe240("P"),
        conta104(18),
        {
            {"Brancos 2", 38, 46, Kind::Alfa},
            {"Nosso número", 47, 57, Kind::Num},
            {"Carteira, cadastramento e documento", 58, 60, Kind::Num, "111"},
            {"Emissão do boleto", 61, 62, Kind::Num},
            // Text the bank takes right-aligned and zero-filled: the seu
            // número, which may hold letters.
            {"Número do documento", 63, 73, Kind::Livre},
            {"Brancos 3", 74, 77, Kind::Alfa},
            {"Data de vencimento", 78, 85, Kind::DataDDMMAAAA},
            {"Valor do título", 86, 100, Kind::Valor},
            {"Agência cobradora", 101, 105, Kind::Num},
            {"Dígito da agência cobradora", 106, 106, Kind::Alfa},
            {"Espécie do título", 107, 108, Kind::Num},
            {"Aceite", 109, 109, Kind::Alfa},
            {"Data de emissão", 110, 117, Kind::DataDDMMAAAA},
            {"Código dos juros", 118, 118, Kind::Num},
            {"Data dos juros", 119, 126, Kind::DataDDMMAAAA},
            {"Juros de mora", 127, 141, Kind::Valor},
            {"Código do desconto", 142, 142, Kind::Num},
            {"Data do desconto", 143, 150, Kind::DataDDMMAAAA},
            {"Valor do desconto", 151, 165, Kind::Valor},
            {"Valor do IOF", 166, 180, Kind::Valor},
            {"Valor do abatimento", 181, 195, Kind::Valor},
            {"Uso da empresa", 196, 220, Kind::Alfa},
            {"Código para protesto", 221, 221, Kind::Num},
            {"Dias para protesto", 222, 223, Kind::Num},
            {"Código para baixa", 224, 224, Kind::Num},
            {"Dias para baixa", 225, 227, Kind::Num},
            {"Código da moeda", 228, 229, Kind::Num, "09"},
            {"Brancos 4", 230, 240, Kind::Alfa},
        },
    }));
    return k;
}

// Holds the payer and no number of the title, so only its place right after the title's segment P
// ties the two together. CEP and UF are Kind::Livre, as in the 400 layout, so the writer passes
// them already shaped to 8 and 2 characters.
const RecordKind& segmentoQ()
{
    static const RecordKind k = formatado("Segmento Q", joined({
        inicioDetalhe240("Q"),
        {
            {"Tipo de inscrição do pagador", 18, 18, Kind::Num},
            {"CPF/CNPJ do pagador", 19, 33, Kind::Num},
            {"Nome do pagador", 34, 73, Kind::Alfa},
            {"Endereço do pagador", 74, 113, Kind::Alfa},
            {"Bairro do pagador", 114, 128, Kind::Alfa},
            {"CEP do pagador", 129, 136, Kind::Livre},
            {"Cidade do pagador", 137, 151, Kind::Alfa},
            {"UF do pagador", 152, 153, Kind::Livre},
            {"Tipo de inscrição do sacador", 154, 154, Kind::Num},
            {"CPF/CNPJ do sacador", 155, 169, Kind::Num},
            {"Brancos 2", 170, 240, Kind::Alfa},
        },
    }));
    return k;
}

// Closes the one lot. The record count, the title counts and the totals have no fixed content, so
// the writer has to work them out after the segments are known. The totals have 17 positions, two
// more than the amount of a single title in segment P.
const RecordKind& trailerLote240()
{
    static const RecordKind k = formatado("Trailer de lote", {
        {"Banco", 1, 3, Kind::Num, "104"},
        {"Lote", 4, 7, Kind::Num, "0001"},
        {"Tipo de registro", 8, 8, Kind::Num, "5"},
        {"Brancos", 9, 17, Kind::Alfa},
        {"Quantidade de registros do lote", 18, 23, Kind::Num},
        {"Quantidade de títulos em cobrança simples", 24, 29, Kind::Num},
        {"Valor dos títulos em cobrança simples", 30, 46, Kind::Valor},
        {"Brancos 2", 47, 69, Kind::Alfa},
        {"Quantidade de títulos em cobrança caucionada", 70, 75, Kind::Num},
        {"Valor dos títulos em cobrança caucionada", 76, 92, Kind::Valor},
        {"Brancos 3", 93, 240, Kind::Alfa},
    });
    return k;
}

// The count of lots is fixed at 1, which agrees with the "0001" written in the other tables.
// Writing a second lot would mean changing all of these together. The record count is for the
// whole file and is set by the writer.
const RecordKind& trailerArquivo240()
{
    static const RecordKind k = formatado("Trailer de arquivo", {
        {"Banco", 1, 3, Kind::Num, "104"},
        {"Lote", 4, 7, Kind::Num, "9999"},
        {"Tipo de registro", 8, 8, Kind::Num, "9"},
        {"Brancos", 9, 17, Kind::Alfa},
        {"Quantidade de lotes", 18, 23, Kind::Num, "000001"},
        {"Quantidade de registros", 24, 29, Kind::Num},
        {"Brancos 2", 30, 240, Kind::Alfa},
    });
    return k;
}

// First half of a title's return; segmentoU brings the amounts paid. Most fields are text even
// where they hold digits. Nosso número has 10 positions here (47-56) but 11 in segmentoP (47-57),
// so the two can't be compared as they stand. Positions 18-46 are one field, covering what segment
// P splits into the account parts and blanks.
const RecordKind& segmentoT()
{
    static const RecordKind k = formatado("Segmento T", joined({
        inicioDetalhe240("T"),
        {
            {"Conta do beneficiário", 18, 46, Kind::Alfa},
            {"Nosso número", 47, 56, Kind::Alfa},
            {"Uso do banco", 57, 58, Kind::Alfa},
            {"Seu número", 59, 69, Kind::Alfa},
            {"Brancos 2", 70, 73, Kind::Alfa},
            {"Data de vencimento", 74, 81, Kind::DataDDMMAAAA},
            {"Valor do título", 82, 96, Kind::Valor},
            {"Banco e agência cobradores", 97, 132, Kind::Alfa},
            {"Tipo de inscrição do pagador", 133, 133, Kind::Alfa},
            {"CPF/CNPJ do pagador", 134, 148, Kind::Alfa},
            {"Nome do pagador", 149, 188, Kind::Alfa},
            {"Contrato", 189, 198, Kind::Alfa},
            {"Valor da tarifa", 199, 213, Kind::Valor},
            {"Motivo da ocorrência", 214, 223, Kind::Alfa},
            {"Brancos 3", 224, 240, Kind::Alfa},
        },
    }));
    return k;
}

// Has no number of the title, so a reader must join it to the segment T before it. Positions
// 78-107 are one text field of 30, twice the width of the amounts around it, so a reader has to
// split it before taking either value as a number.
const RecordKind& segmentoU()
{
    static const RecordKind k = formatado("Segmento U", joined({
        inicioDetalhe240("U"),
        {
            {"Juros / multa / encargos", 18, 32, Kind::Valor},
            {"Valor do desconto", 33, 47, Kind::Valor},
            {"Valor do abatimento", 48, 62, Kind::Valor},
            {"Valor do IOF", 63, 77, Kind::Valor},
            {"Valor pago e líquido", 78, 107, Kind::Alfa},
            {"Outras despesas", 108, 122, Kind::Valor},
            {"Outros créditos", 123, 137, Kind::Valor},
            {"Data da ocorrência", 138, 145, Kind::DataDDMMAAAA},
            {"Data do crédito", 146, 153, Kind::DataDDMMAAAA},
            {"Brancos 2", 154, 240, Kind::Alfa},
        },
    }));
    return k;
}

// Common to the 400 returns: 27-46, which the remittance headers divide differently for each bank,
// is kept here as one text field. No field has fixed content, because these lines are read and not
// written. The two file counters are separate fields; lerRetorno takes the one at 109-113.
const RecordKind& headerRetorno400()
{
    static const RecordKind k = formatado("Header de retorno", {
        {"Tipo de registro", 1, 1, Kind::Num},
        {"Operação", 2, 2, Kind::Num},
        {"Literal de retorno", 3, 9, Kind::Alfa},
        {"Código do serviço", 10, 11, Kind::Num},
        {"Literal de serviço", 12, 26, Kind::Alfa},
        {"Conta da empresa", 27, 46, Kind::Alfa},
        {"Nome da empresa", 47, 76, Kind::Alfa},
        {"Código do banco", 77, 79, Kind::Alfa},
        {"Nome do banco", 80, 94, Kind::Alfa},
        {"Data do arquivo", 95, 100, Kind::DataDDMMAA},
        {"Densidade", 101, 108, Kind::Alfa},
        {"Número do arquivo", 109, 113, Kind::Num},
        {"Reserva", 114, 389, Kind::Alfa},
        {"Número sequencial do arquivo", 390, 394, Kind::Num},
        {"Número sequencial", 395, 400, Kind::Num},
    });
    return k;
}

// Positions must not be assumed equal to those sent: the carteira is read from 83-85 but written
// at 84-86. The first list fills 22-152, the second 166-175 with the kind of title in its last two
// positions, and the third 293-324 around the credit date.
const RecordKind& detalheRetorno400Itau()
{
    static const RecordKind k = formatado("Detalhe de retorno", joined({
        detalheRetorno400({
            {"Reserva", 22, 23, Kind::Alfa},
            {"Conta", 24, 28, Kind::Alfa},
            {"Dígito da conta", 29, 29, Kind::Alfa},
            {"Reserva 2", 30, 37, Kind::Alfa},
            {"Seu número", 38, 62, Kind::Alfa},
            {"Nosso número", 63, 70, Kind::Alfa},
            {"Reserva 3", 71, 82, Kind::Alfa},
            {"Carteira", 83, 85, Kind::Alfa},
            {"Reserva 4", 86, 108, Kind::Alfa},
            {"Código de ocorrência", 109, 110, Kind::Num},
            {"Reserva 5", 111, 152, Kind::Alfa},
        }),
        finalRetorno400({{"Reserva 6", 166, 173, Kind::Alfa}, {"Espécie do título", 174, 175, Kind::Num}},
                        {{"Reserva 8", 293, 295, Kind::Alfa},
                         {"Data do crédito", 296, 301, Kind::DataDDMMAA},
                         {"Reserva 9", 302, 324, Kind::Alfa}}),
    }));
    return k;
}

// Here the occurrence has three positions, at 80-82, and comes before the carteira, while bank 341
// has two at 109-110. The credit date starts at 294, two positions earlier than there. The kind of
// title does not exist in this table: 166-175 is all reserve, so a reader shared by both banks
// must not ask for it.
const RecordKind& detalheRetorno400Caixa()
{
    static const RecordKind k = formatado("Detalhe de retorno", joined({
        detalheRetorno400({
            {"Conta", 22, 32, Kind::Alfa},
            {"Dígito da conta", 33, 33, Kind::Alfa},
            {"Reserva 2", 34, 37, Kind::Alfa},
            {"Seu número", 38, 62, Kind::Alfa},
            {"Nosso número", 63, 72, Kind::Alfa},
            {"Reserva 3", 73, 79, Kind::Alfa},
            {"Código de ocorrência", 80, 82, Kind::Num},
            {"Reserva 4", 83, 106, Kind::Alfa},
            {"Carteira", 107, 108, Kind::Alfa},
            {"Reserva 5", 109, 152, Kind::Alfa},
        }),
        finalRetorno400({{"Reserva 6", 166, 175, Kind::Alfa}},
                        {{"Reserva 8", 293, 293, Kind::Alfa},
                         {"Data do crédito", 294, 299, Kind::DataDDMMAA},
                         {"Reserva 9", 300, 324, Kind::Alfa}}),
    }));
    return k;
}

}  // namespace zelva::boletos::leiaute
