/*
 * Builds the tables that say which positions each 400-position record of Safra's payment file
 * uses, with what kind of content and, for constants, with what text. The three detail forms are
 * put together from shared pieces, with each form's own fields between them. A table is built at
 * the first call of its function and kept for the rest of the run, so callers may hold on to the
 * reference. SafraRegistros.cpp fills the fields by name, so a field renamed here must be renamed
 * there as well.
 */
#include "bankfiles/records/safra/SafraLeiaute.h"

#include <vector>

namespace zelva::safra::leiaute {

using layout::Field;
using layout::Kind;

namespace {

using Fields = std::vector<Field>;

// Positions 1-142, the same in all three forms. Fields with a text of their own, such as the 1 at
// position 1 and the C at 108, are not set by RegistroDetalheSafra and have their value only from
// here. The blanks are numbered 1 to 3, so each form goes on from Brancos 4 and no name occurs
// twice in a record.
const Fields kInicioDetalhe = {
    {"Tipo de registro", 1, 1, Kind::Num, "1"},
    {"Tipo de inscrição da empresa", 2, 3, Kind::Num},
    {"CNPJ da empresa", 4, 17, Kind::Num},
    {"Código da empresa", 18, 25, Kind::Num},
    {"Brancos 1", 26, 28, Kind::Alfa},
    {"Agência da empresa", 29, 35, Kind::Num},
    {"Brancos 2", 36, 37, Kind::Alfa},
    // The company's reference, "seu número": the item's kind and number.
    {"Tipo do item", 38, 38, Kind::Alfa},
    {"Número do item", 39, 62, Kind::Num},
    {"CPF/CNPJ do favorecido", 63, 76, Kind::Num},
    {"Tipo de documento", 77, 79, Kind::AlfaMaiusculas},
    {"Número do documento", 80, 89, Kind::Alfa},
    {"Fixo 1", 90, 90, Kind::Num, "1"},
    {"Brancos 3", 91, 106, Kind::Alfa},
    {"Tipo de pessoa do favorecido", 107, 107, Kind::Alfa},
    {"Tipo de pagamento", 108, 108, Kind::Alfa, "C"},
    {"Forma de pagamento", 109, 110, Kind::Num},
    {"Título a pagar", 111, 120, Kind::Num},
    {"Data de vencimento", 121, 126, Kind::DataDDMMAA},
    {"Valor", 127, 139, Kind::Valor},
    {"Modalidade", 140, 142, Kind::Alfa},
};

// Apart from kInicioDetalhe because it has to go in last, after the part that varies by form.
const Fields kFimDetalhe = {
    {"Número sequencial", 395, 400, Kind::Num},
};

// What the three forms end alike with: the payee's name, the payment date,
// the gross amount and the currency.
const Fields kPagamento = {
    {"Nome do favorecido", 264, 293, Kind::AlfaMaiusculas},
};
// Separate from kPagamento because positions 294-360 lie between the two and differ by form: a
// bill has its barcode and additions there, the others blanks and zeros.
const Fields kDataValor = {
    {"Data do pagamento", 361, 366, Kind::DataDDMMAA},
    {"Valor do pagamento", 367, 379, Kind::Valor},
    {"Moeda", 380, 383, Kind::Alfa, "R$"},
};

// Joins the pieces in the order given, without sorting or checking them, so a caller lists its
// parts by rising position and covers 143-394 without a gap. The vectors above are filled during
// static initialization, so the detail functions must not be called from another unit's static
// initializer.
Fields detalheCom(std::initializer_list<Fields> partes)
{
    // A copy, so that the shared start stays as it is for the next form.
    Fields all = kInicioDetalhe;
    for (const Fields& p : partes)
        all.insert(all.end(), p.begin(), p.end());
    all.insert(all.end(), kFimDetalhe.begin(), kFimDetalhe.end());
    return all;
}

}  // namespace

// The sequence number is a constant because the header is record 1 of the file. Literals are as
// wide as their fields: PAGTOS FORNECED has the 15 characters of 12-26.
const RecordKind& header()
{
    static const RecordKind k("Header (Safra)", {
        {"Tipo de registro", 1, 1, Kind::Num, "0"},
        {"Identificação remessa/retorno", 2, 2, Kind::Num, "1"},
        {"Literal remessa", 3, 9, Kind::Alfa, "REMESSA"},
        {"Código do serviço", 10, 11, Kind::Num, "11"},
        {"Literal do serviço", 12, 26, Kind::Alfa, "PAGTOS FORNECED"},
        {"Código da empresa", 27, 34, Kind::Num},
        {"Fixo S", 35, 35, Kind::Alfa, "S"},
        {"Brancos 1", 36, 37, Kind::Alfa},
        {"Agência da empresa", 38, 44, Kind::Num},
        {"Brancos 2", 45, 46, Kind::Alfa},
        {"Nome da empresa", 47, 76, Kind::AlfaMaiusculas},
        {"Código do banco", 77, 79, Kind::Num},
        {"Nome do banco", 80, 94, Kind::AlfaMaiusculas},
        {"Data da gravação", 95, 100, Kind::DataDDMMAA},
        {"Brancos 3", 101, 387, Kind::Alfa},
        {"Fixo S 2", 388, 388, Kind::Alfa, "S"},
        {"Número da remessa", 389, 394, Kind::Num},
        {"Número sequencial", 395, 400, Kind::Num, "000001"},
    });
    return k;
}

// The payee's branch check digit stands at 392, far from the branch at 146-152. It splits the
// blanks after kDataValor in two, 384-391 and 393-394, where the other forms have one run.
const RecordKind& detalheTransferencia()
{
    static const RecordKind k("Detalhe (Safra), transferência", detalheCom({
        {
            {"Banco do favorecido", 143, 145, Kind::Num},
            {"Agência do favorecido", 146, 152, Kind::Num},
            {"Zeros 1", 153, 155, Kind::Num},
            {"Conta do favorecido", 156, 165, Kind::Num},
            {"Brancos 4", 166, 185, Kind::Alfa},
            {"Agência pagadora", 186, 192, Kind::Num},
            {"Brancos 5", 193, 208, Kind::Alfa},
            {"ISPB do banco do favorecido", 209, 216, Kind::Num},
            {"Brancos 6", 217, 247, Kind::Alfa},
            {"Zeros 2", 248, 263, Kind::Num},
        },
        kPagamento,
        {
            {"Brancos 7", 294, 347, Kind::Alfa},
            {"Zeros 3", 348, 360, Kind::Num},
        },
        kDataValor,
        {
            {"Brancos 8", 384, 391, Kind::Alfa},
            {"Dígito da agência do favorecido", 392, 392, Kind::Alfa},
            {"Brancos 9", 393, 394, Kind::Alfa},
        },
    }));
    return k;
}

const RecordKind& detalheCheque()
{
    static const RecordKind k("Detalhe (Safra), cheque", detalheCom({
        {
            {"Zeros 1", 143, 165, Kind::Num},
            {"Brancos 4", 166, 185, Kind::Alfa},
            {"Zeros 2", 186, 192, Kind::Num},
            {"Brancos 5", 193, 247, Kind::Alfa},
            {"Zeros 3", 248, 263, Kind::Num},
        },
        kPagamento,
        {
            {"Brancos 6", 294, 347, Kind::Alfa},
            {"Zeros 4", 348, 360, Kind::Num},
        },
        kDataValor,
        {
            {"Brancos 7", 384, 394, Kind::Alfa},
        },
    }));
    return k;
}

// The barcode has 44 positions, 304-347, the full length of a bill's barcode.
const RecordKind& detalheCobranca()
{
    static const RecordKind k("Detalhe (Safra), cobrança", detalheCom({
        {
            {"Banco do favorecido", 143, 145, Kind::Num},
            {"Zeros 1", 146, 165, Kind::Num},
            {"Brancos 4", 166, 185, Kind::Alfa},
            {"Agência pagadora", 186, 192, Kind::Num},
            {"Nosso número", 193, 208, Kind::Num},
            {"Brancos 5", 209, 247, Kind::Alfa},
            {"Banco do título", 248, 250, Kind::Num},
            {"Valor dos descontos", 251, 263, Kind::Valor},
        },
        kPagamento,
        {
            {"Brancos 6", 294, 303, Kind::Alfa},
            {"Código de barras", 304, 347, Kind::Num},
            {"Valor dos acréscimos", 348, 360, Kind::Valor},
        },
        kDataValor,
        {
            {"Brancos 7", 384, 394, Kind::Alfa},
        },
    }));
    return k;
}

// Totals are 15 positions wide against 13 for an amount in the detail, so even a hundred items of
// the largest amount still fit.
const RecordKind& trailer()
{
    static const RecordKind k("Trailer (Safra)", {
        {"Tipo de registro", 1, 1, Kind::Num, "9"},
        {"Brancos 1", 2, 124, Kind::Alfa},
        {"Valor total", 125, 139, Kind::Valor},
        {"Brancos 2", 140, 248, Kind::Alfa},
        {"Total dos acréscimos", 249, 263, Kind::Valor},
        {"Brancos 3", 264, 345, Kind::Alfa},
        {"Total dos descontos", 346, 360, Kind::Valor},
        {"Brancos 4", 361, 364, Kind::Alfa},
        {"Valor total 2", 365, 379, Kind::Valor},
        {"Brancos 5", 380, 394, Kind::Alfa},
        {"Número sequencial", 395, 400, Kind::Num},
    });
    return k;
}

}  // namespace zelva::safra::leiaute
