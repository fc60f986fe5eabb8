/*
 * Reads a Unibanco return, where each line is first sorted by its record kind and, for kind 2, its
 * sub-kind. That choice picks a LeiauteRegistro, a constant row naming the table, the fields and
 * the rules in which the layouts differ, so a single loop in leRetornoUnibanco serves them all.
 * The record's "Seu número" is matched to a title item through the Localizador, and each match
 * becomes one result row; numbers without a match are reported. Size, header and trailer are
 * checked before the first record, and the payment status comes last, from the first occurrence
 * code and the situation code.
 */
#include "bankfiles/return/unibanco/U_ProcessarRetornoUnibanco.h"

#include <algorithm>
#include <array>
#include <optional>

#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG #7973*/";
// Serves twice: as CODIGO_BANCO on every row, and as the payee's bank on tax payments, whose
// record has no bank field.
constexpr std::int64_t kUnibanco = 409;

using layout::Kind;

// The remittance the company sends starts "01REMESSA"; the bank's answer
// never does.
const RecordKind& header()
{
    // In "01REMESSA" the record kind is the "0" at 1, the mark is the "1" at 2 and the literal
    // fills 3 to 9.
    static const LeiauteRetorno k("Header (Unibanco)", 500,
                                  {
                                      {"Tipo de registro", 1, 1},
                                      {"Identificação remessa/retorno", 2, 2},
                                      {"Literal remessa/retorno", 3, 9},
                                  });
    return k;
}

// What tells the records apart: the kind, and the sub-kind of a kind 2.
const RecordKind& registro()
{
    // Used for the size and trailer checks as well, since it holds for every line whatever its
    // kind. Position 65 means something only in a kind 2 record, and the loop reads it only there.
    static const LeiauteRetorno k("Unibanco", 500,
                                  {{"Tipo de registro", 1, 1}, {"Subtipo do registro", 65, 65}});
    return k;
}

// This record has no occurrence codes and no branch digit; kTipo1 must say so, or the loop would
// ask this table for fields it does not have.
const RecordKind& tipo1()
{
    static const LeiauteRetorno k("Registro tipo 1 (Unibanco)", 500,
                                  {
                                      {"Tipo de registro", 1, 1},
                                      {"Nome do favorecido", 165, 194},
                                      {"Agência do favorecido", 195, 198, Kind::Num},
                                      {"Conta do favorecido", 199, 204, Kind::Num},
                                      {"Dígito da conta do favorecido", 205, 205},
                                      {"Banco do favorecido", 215, 217, Kind::Num},
                                      {"Seu número", 273, 282, Kind::Num},
                                      {"Situação do pagamento", 376, 377},
                                      {"Data do pagamento", 378, 383, Kind::DataDDMMAA},
                                      {"Data de vencimento", 399, 404, Kind::DataDDMMAA},
                                      {"Valor do documento", 405, 417, Kind::Valor},
                                      {"Valor do pagamento", 488, 500, Kind::Valor},
                                  });
    return k;
}

// Sub-kinds 0 to 4, 7 and 8: credits to the payee's account.
const RecordKind& tipo2Conta()
{
    // The occurrence codes are not in one run: three stand at 384 to 389, the last two at 400 to
    // 403.
    static const LeiauteRetorno k("Registro tipo 2, crédito em conta (Unibanco)", 500,
                                  {
                                      {"Tipo de registro", 1, 1},
                                      {"Banco do favorecido", 44, 47, Kind::Num},
                                      {"Agência do favorecido", 48, 51, Kind::Num},
                                      {"Conta do favorecido", 52, 61, Kind::Num},
                                      {"Subtipo do registro", 65, 65},
                                      {"Valor do pagamento", 66, 78, Kind::Valor},
                                      {"Seu número", 79, 93, Kind::Num},
                                      {"Nome do favorecido", 106, 135},
                                      {"Data de vencimento", 253, 258, Kind::DataDDMMAA},
                                      {"Dígito da agência do favorecido", 324, 324},
                                      {"Dígito da conta do favorecido", 325, 325},
                                      {"Data do pagamento", 351, 356, Kind::DataDDMMAA},
                                      {"Situação do pagamento", 376, 377},
                                      {"Ocorrência 1", 384, 385},
                                      {"Ocorrência 2", 386, 387},
                                      {"Ocorrência 3", 388, 389},
                                      {"Ocorrência 4", 400, 401},
                                      {"Ocorrência 5", 402, 403},
                                  });
    return k;
}

// Sub-kind 9: only the payee's bank and name.
const RecordKind& tipo2Nome()
{
    // The same field names as in the account layout stand at other places here: the payment date
    // is at 100, "Seu número" at 231, and the occurrence codes start at 378, with position 382
    // left out between the second and the third.
    static const LeiauteRetorno k("Registro tipo 2, banco e nome (Unibanco)", 500,
                                  {
                                      {"Tipo de registro", 1, 1},
                                      {"Banco do favorecido", 44, 47, Kind::Num},
                                      {"Subtipo do registro", 65, 65},
                                      {"Valor do pagamento", 66, 78, Kind::Valor},
                                      {"Data do pagamento", 100, 105, Kind::DataDDMMAA},
                                      {"Nome do favorecido", 106, 135},
                                      {"Seu número", 231, 245, Kind::Num},
                                      {"Data de vencimento", 253, 258, Kind::DataDDMMAA},
                                      {"Situação do pagamento", 376, 377},
                                      {"Ocorrência 1", 378, 379},
                                      {"Ocorrência 2", 380, 381},
                                      {"Ocorrência 3", 383, 384},
                                      {"Ocorrência 4", 385, 386},
                                      {"Ocorrência 5", 387, 388},
                                  });
    return k;
}

// Sub-kind 6: a DARF or GPS paid at Unibanco itself, dated year first; its
// due date is the payment's.
const RecordKind& tipo2Tributo()
{
    // The date is cut as year, month, day, so 240315 is 15 March 2024. kTipo2Tributo has to carry
    // the matching AAMMDD format, as the loop takes the format from there.
    static const LeiauteRetorno k("Registro tipo 2, tributo (Unibanco)", 500,
                                  {
                                      {"Tipo de registro", 1, 1},
                                      {"Agência", 2, 5, Kind::Num},
                                      {"Conta", 6, 11, Kind::Num},
                                      {"Dígito da conta", 12, 12},
                                      {"Nome do contribuinte", 13, 42},
                                      {"Subtipo do registro", 65, 65},
                                      {"Valor do pagamento", 66, 78, Kind::Valor},
                                      // "1" a DARF, "2" a GPS.
                                      {"Tipo de tributo", 334, 334},
                                      {"Data do pagamento", 351, 356, Kind::DataAAMMDD},
                                      {"Seu número", 357, 367, Kind::Num},
                                      {"Situação do pagamento", 376, 377},
                                      {"Ocorrência 1", 384, 385},
                                      {"Ocorrência 2", 386, 387},
                                      {"Ocorrência 3", 388, 389},
                                      {"Ocorrência 4", 400, 401},
                                      {"Ocorrência 5", 402, 403},
                                  });
    return k;
}

// Read, emptied, or left as the host's new row has it.
enum class Uso { Lido, Limpo, NaoLido };
// What to do with one column of the row. The name counts only when uso is Lido; the other two
// values leave it empty.
struct Campo {
    Uso uso;
    std::string_view nome;
};
constexpr Campo lido(std::string_view nome) { return {Uso::Lido, nome}; }
constexpr Campo kLimpo{Uso::Limpo, {}};
constexpr Campo kNaoLido{Uso::NaoLido, {}};

// How CAMPO_TOTAL joins the payee's data.
enum class Total { ContaENome, Conta, Nome, Tributo };

// All that differs between the four layouts. "Seu número", "Situação do pagamento", "Data do
// pagamento" and "Valor do pagamento" are not here because every table has them under the same
// name, and the loop asks for them directly. A new layout must keep those four names, and any name
// given in its row must exist in its table.
struct LeiauteRegistro {
    const RecordKind& (*tabela)();
    std::string_view fornecedor;
    bool bancoUnibanco;  // a tax paid at Unibanco itself: no payee bank in the record
    Campo agencia;
    Campo digitoAgencia;
    Campo conta;
    Campo digitoConta;
    Total total;
    std::string_view valorDocumento;
    // When false, IR1 to IR5 are emptied and the record can never be marked REJEITADO, because
    // that depends on the first code.
    bool temOcorrencias;
    // The codes at 376-377 of a payment the bank processed.
    std::array<const char*, 2> processado;
    std::string_view vencimento;
    // Applies to the due date and to the payment date alike, so both must be written in the same
    // order within a layout.
    FormatoData formato;
};

// Two situation codes count as processed here, 17 and 22, against the single one of kind 2.
constexpr LeiauteRegistro kTipo1{tipo1,
                                 "Nome do favorecido",
                                 false,
                                 lido("Agência do favorecido"),
                                 kNaoLido,
                                 lido("Conta do favorecido"),
                                 lido("Dígito da conta do favorecido"),
                                 Total::ContaENome,
                                 "Valor do documento",
                                 false,
                                 {"17", "22"},
                                 "Data de vencimento",
                                 FormatoData::DDMMAA};

// The code at 376-377 of a kind 2 payment the bank processed.
constexpr std::array<const char*, 2> kProcessadoTipo2{"52", nullptr};

// The one layout that has a branch digit, which is why Total::Conta is the only form of
// CAMPO_TOTAL that shows it.
constexpr LeiauteRegistro kTipo2Conta{tipo2Conta,
                                      "Nome do favorecido",
                                      false,
                                      lido("Agência do favorecido"),
                                      lido("Dígito da agência do favorecido"),
                                      lido("Conta do favorecido"),
                                      lido("Dígito da conta do favorecido"),
                                      Total::Conta,
                                      "Valor do pagamento",
                                      true,
                                      kProcessadoTipo2,
                                      "Data de vencimento",
                                      FormatoData::DDMMAA};

// Branch, account and account digit are emptied on purpose, while the branch digit is not touched
// at all.
constexpr LeiauteRegistro kTipo2Nome{tipo2Nome,        "Nome do favorecido", false, kLimpo, kNaoLido, kLimpo, kLimpo,
                                     Total::Nome,      "Valor do pagamento", true,  kProcessadoTipo2,
                                     "Data de vencimento", FormatoData::DDMMAA};

// The due date names the payment date field, as the tax record has no due date of its own.
constexpr LeiauteRegistro kTipo2Tributo{tipo2Tributo,
                                        "Nome do contribuinte",
                                        true,
                                        lido("Agência"),
                                        kNaoLido,
                                        lido("Conta"),
                                        lido("Dígito da conta"),
                                        Total::Tributo,
                                        "Valor do pagamento",
                                        true,
                                        kProcessadoTipo2,
                                        "Data do pagamento",
                                        FormatoData::AAMMDD};

// The layout of a kind 2 record by its sub-kind; nothing for a sub-kind the
// reader does not know, which is never matched.
const LeiauteRegistro* leiauteTipo2(const QString& subtipo)
{
    // front() needs a character to read, so any text that is not exactly one character long is
    // turned away first.
    if (subtipo.size() != 1)
        return nullptr;
    // Sub-kind 5 has no case and falls to the default with the unknown ones.
    switch (subtipo.front().unicode()) {
    case u'0':
    case u'1':
    case u'2':
    case u'3':
    case u'4':
    case u'7':
    case u'8':
        return &kTipo2Conta;
    case u'9':
        return &kTipo2Nome;
    case u'6':
        return &kTipo2Tributo;
    default:
        return nullptr;
    }
}

// For NaoLido neither branch runs and the column is not written.
void preenche(Resultado& r, const RecordLine& reg, const char* coluna, const Campo& campo)
{
    if (campo.uso == Uso::Lido)
        r.campo(coluna, reg, campo.nome);
    else if (campo.uso == Uso::Limpo)
        r.limpa(coluna);
}

// Gives empty text for emptied and unread fields alike, so CAMPO_TOTAL can be joined without
// asking which fields the layout has. It must not call text() for them, as they have no name to
// look up.
QString texto(const RecordLine& reg, const Campo& campo)
{
    return campo.uso == Uso::Lido ? reg.text(campo.nome) : QString();
}

// Either mark is enough to refuse the file as a remittance, the "1" at position 2 or the literal
// after it.
void confereCabecalho(Leitura& leitura, const RecordLine& cabecalho)
{
    exigeHeaderArquivo(cabecalho, "Tipo de registro");
    if (cabecalho.text("Identificação remessa/retorno") == QLatin1String("1")
        || cabecalho.text("Literal remessa/retorno") == QLatin1String("REMESSA"))
        leitura.recusaRemessa();
}

}  // namespace

// The entry checks run in a fixed order: line size, then header, then trailer. Each relies on
// positions that hold only for a line of the expected size.
void leRetornoUnibanco(Leitura& leitura)
{
    leitura.confereTamanho(registro());
    const std::vector<Linha>& linhas = leitura.linhas();
    // An empty file has no front() to read, so it goes straight to the trailer check.
    if (!linhas.empty())
        confereCabecalho(leitura, linhas.front().registro(header()));
    exigeTrailer(leitura, registro());

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    // Counts the records of kinds 1 and 2, found or not, and supplies the ID column. IDs can
    // therefore have gaps: if the second such record is not matched, the third still gets 3.
    int consultados = 0;
    // The trailer is read too: its kind is neither 1 nor 2.
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        const RecordLine tipoRegistro = l.registro(registro());
        const QString tipo = tipoRegistro.text("Tipo de registro");
        // Null after the choice means a kind 2 record of unknown sub-kind. It stays in the loop,
        // unlike a line of another kind, so that it is counted before being skipped.
        const LeiauteRegistro* s = nullptr;
        if (tipo == QLatin1String("1"))
            s = &kTipo1;
        else if (tipo == QLatin1String("2"))
            s = leiauteTipo2(tipoRegistro.raw("Subtipo do registro"));
        else
            continue;

        // item is filled only after reg, and reg only when s is set. Past the test on item below,
        // both s and reg can be used without a test of their own.
        std::optional<ItemTitulo> item;
        std::optional<RecordLine> reg;
        if (s != nullptr) {
            reg.emplace(l.registro(s->tabela()));
            if (const auto k = chave(reg->text("Seu número")))
                item = localizador.itemTitulo(l, *k);
        }
        ++consultados;
        if (!item) {
            // A record of unknown sub-kind has no reg and is skipped without a report, as is one
            // whose "Seu número" is blank. Any other number that found no item is reported,
            // including one that does not convert to a key.
            if (reg && !reg->text("Seu número").isEmpty())
                leitura.naoEncontrado(l, reg->text("Seu número"));
            continue;
        }

        // From here to grava() the row is filled with no way out of the loop, so every row opened
        // is also written.
        r.nova(l);
        r.inteiro("ID", consultados);
        const QString fornecedor = reg->text(s->fornecedor);
        // The tax table has no "Banco do favorecido"; asking it for one is what this choice
        // avoids.
        const QString banco = s->bancoUnibanco ? QString::number(kUnibanco) : reg->text("Banco do favorecido");
        r.texto("FORNECEDOR", fornecedor);
        r.texto("BANCO", banco);
        preenche(r, *reg, "AGENCIA", s->agencia);
        preenche(r, *reg, "DIGITO_AGENCIA", s->digitoAgencia);
        preenche(r, *reg, "CONTA_CORRENTE", s->conta);
        preenche(r, *reg, "DIGITO_CONTA_CORRENTE", s->digitoConta);
        const QString agencia = texto(*reg, s->agencia);
        const QString conta = texto(*reg, s->conta);
        const QString digitoConta = texto(*reg, s->digitoConta);
        switch (s->total) {
        case Total::ContaENome:
            // Bank 409, branch 1234, account 56789, digit 0 and payee ACME give
            // "409/1234/56789-0/ACME".
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + agencia + QLatin1Char('/') + conta + QLatin1Char('-')
                                       + digitoConta + QLatin1Char('/') + fornecedor);
            break;
        case Total::Conta:
            // With branch digit 5, account 67890 and digit 1 the text is "409/1234-5/67890-1",
            // without the name.
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + agencia + QLatin1Char('-')
                                       + texto(*reg, s->digitoAgencia) + QLatin1Char('/') + conta + QLatin1Char('-')
                                       + digitoConta);
            break;
        case Total::Nome:
            r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + fornecedor);
            break;
        case Total::Tributo: {
            // Any mark other than "1" or "2" leaves CAMPO_TOTAL unwritten.
            const QString tributo = reg->text("Tipo de tributo");
            if (tributo == QLatin1String("1"))
                r.texto("CAMPO_TOTAL", banco + QStringLiteral("/DARF/") + fornecedor);
            else if (tributo == QLatin1String("2"))
                r.texto("CAMPO_TOTAL", banco + QStringLiteral("/GPS/") + fornecedor);
            break;
        }
        }
        r.campo("NUMERO_PAGAMENTO", *reg, "Seu número");
        // In the three kind 2 layouts this names the paid amount, so both columns hold the same
        // value; only kind 1 has a document amount of its own.
        r.valor("VALOR_DOCUMENTO", reg->amount(s->valorDocumento));
        r.valor("VALOR_PAGAMENTO", reg->amount("Valor do pagamento"));
        r.texto("TIPO_DOCUMENTO", QStringLiteral("00"));
        r.limpa("FORMA_PAGAMENTO");
        // The lookup above goes through title items only, so the type does not depend on the
        // record.
        r.texto("TIPO", QStringLiteral("D"));

        const QString situacao = reg->text("Situação do pagamento");
        // The null test is needed for the kind 2 layouts, whose second code is null. Without it, a
        // blank situation would compare equal to the empty string made from null and pass as
        // processed.
        const bool processado = std::any_of(s->processado.cbegin(), s->processado.cend(), [&](const char* c) {
            return c != nullptr && situacao == QLatin1String(c);
        });
        // Follows the situation code alone; the occurrence codes have no say in it.
        r.inteiro("PROCESSAR", processado ? 1 : 0);

        static constexpr std::array<const char*, 5> colunas{"IR1", "IR2", "IR3", "IR4", "IR5"};
        static constexpr std::array<std::string_view, 5> ocorrencias{"Ocorrência 1", "Ocorrência 2", "Ocorrência 3",
                                                                     "Ocorrência 4", "Ocorrência 5"};
        // Keeps the first code for the status decision below. It stays empty for kind 1, which
        // skips the reading of codes.
        QString ir1;
        for (std::size_t k = 0; k < colunas.size(); ++k) {
            if (!s->temOcorrencias) {
                r.limpa(colunas[k]);
                continue;
            }
            const QString codigo = reg->text(ocorrencias[k]);
            if (k == 0)
                ir1 = codigo;
            r.texto(colunas[k], codigo);
        }
        // Taken from the item that was found, not from the record: the layouts have no title
        // number field.
        r.texto("NUMERO_TITULO", QString::number(item->sequencialTituloPagar));
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", item->idTituloPagarModalidade);
        // The dates have a two-digit year, so the reference year goes along with the format.
        r.data("DATA_VENCIMENTO", dataVencimento(*reg, s->vencimento, s->formato, leitura.anoReferencia()));

        // A code means the bank refused it; without one, only a processed
        // payment is settled.
        if (!dataZerada(*reg, "Data do pagamento")) {
            // The refusal is tested first and wins over the situation: a kind 2 record at 52 with
            // a first code is REJEITADO, although its PROCESSAR is 1. With no code and a situation
            // outside the layout's list, neither branch runs and SITUACAO and DATA_PAGAMENTO are
            // not written. Codes two to five are stored but do not decide anything here.
            if (!ir1.isEmpty()) {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
            } else if (processado) {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", data(*reg, "Data do pagamento", s->formato, leitura.anoReferencia()));
            }
        }
        r.inteiro("CODIGO_BANCO", kUnibanco);
        r.grava();
    }
    // Asked for unconditionally, even when no record was matched; what separates the rows is the
    // PROCESSAR value set on each.
    leitura.processa(true);
}

// Dereferences the form pointer at once, so it must already point to a form; the pointer itself is
// not changed.
void ProcessarRetornoUnibanco(TF_Processar_Retorno*& F_Processar_Retorno)
{
    executaLeitura(*F_Processar_Retorno, leRetornoUnibanco);
}

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(unibanco, zelva::retorno::ProcessarRetornoUnibanco)
