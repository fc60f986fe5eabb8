/*
 * Reads a Safra return line by line and writes one result row for each detail record whose item or
 * transfer is found. leRetornoSafra checks line size, header and trailer first, then reads each
 * record twice: once through the table common to all payment kinds, and again through the table of
 * its own kind, picked from kTipos. The Localizador turns the number in the record into one of our
 * items, and a number that is looked up without success is reported through Leitura. Occurrence
 * codes then decide between refusal and payment, but SITUACAO is set only where the kind has a
 * payment date and that date is filled.
 */
#include "bankfiles/return/safra/U_ProcessarRetornoSafra.h"

#include <algorithm>
#include <array>
#include <optional>

#include "bankfiles/records/safra/SafraLeiaute.h"
#include "bankfiles/return/ReturnFrame.h"
#include "host/interface/Exports.h"
#include "host/interface/U_Processar_Retorno.h"

namespace zelva::retorno {
namespace {

constexpr const char* kTag = "/*PRG# 7327*/";

using layout::Kind;

// What every detail record carries, whatever its payment kind.
const RecordKind& detalhe()
{
    // Built once, on the first call, and shared by reference afterwards. Positions count from 1
    // and include both ends, so 39 to 62 is the 24 digits of the item number.
    static const LeiauteRetorno k("Safra", 400,
                                  {
                                      {"Tipo de registro", 1, 1},
                                      {"Tipo do item", 38, 38},
                                      {"Número do item", 39, 62, Kind::Num},
                                      {"CPF/CNPJ do favorecido", 63, 76, Kind::Num},
                                      {"Número do documento", 80, 89},
                                      {"Tipo de pagamento", 108, 108},
                                      {"Ocorrência", 109, 110},
                                      {"Número da transferência", 121, 135, Kind::Num},
                                      {"Data de vencimento", 147, 152, Kind::DataDDMMAA},
                                      {"Motivo da ocorrência", 166, 168},
                                      // Further reason codes, three characters each.
                                      {"Motivos da ocorrência", 169, 273},
                                      {"Nome do favorecido", 296, 325},
                                  });
    return k;
}

// What the payment kind carries of the payee's bank data, amounts and date,
// each kind at places of its own.
const RecordKind& pagamentoL()
{
    static const LeiauteRetorno k("Detalhe (Safra), pagamento L", 400,
                                  {
                                      {"Valor do documento", 153, 165, Kind::Valor},
                                      {"Valor do pagamento", 218, 230, Kind::Valor},
                                      {"Banco do favorecido", 247, 249, Kind::Num},
                                      {"Agência do favorecido", 250, 256, Kind::Num},
                                      {"Conta do favorecido", 260, 269, Kind::Num},
                                      {"Data do pagamento", 385, 390, Kind::DataDDMMAA},
                                  });
    return k;
}

const RecordKind& pagamentoK()
{
    static const LeiauteRetorno k("Detalhe (Safra), pagamento K", 400,
                                  {
                                      {"Valor do pagamento", 358, 370, Kind::Valor},
                                      {"Data do pagamento", 371, 376, Kind::DataDDMMAA},
                                  });
    return k;
}

// This kind has one amount and no payment date, so its row in kTipos names the amount twice and
// leaves the date empty.
const RecordKind& pagamentoC()
{
    static const LeiauteRetorno k("Detalhe (Safra), pagamento C", 400,
                                  {
                                      {"Banco do cheque", 127, 129, Kind::Num},
                                      {"Valor do pagamento", 153, 165, Kind::Valor},
                                      {"Agência do cheque", 346, 352, Kind::Num},
                                      {"Conta do cheque", 353, 362, Kind::Num},
                                  });
    return k;
}

// The occurrence codes of a refused payment.
constexpr std::array<const char*, 9> kRejeicoes{"11", "12", "13", "14", "15", "16", "19", "20", "21"};

// Ties a payment kind to its table and to the names its fields have there. The names are looked up
// in that same table, so a name changed in one place must change in the other. The table is held
// as a function because it is built at run time, while these rows are constants.
struct LeiauteTipo {
    char tipo;
    const RecordKind& (*tabela)();
    std::string_view banco;  // empty: not set
    bool temConta;           // "K" pays a bill: branch and account emptied
    std::string_view agencia;
    std::string_view conta;
    std::string_view valorDocumento;
    std::string_view valorPagamento;
    std::string_view pagamento;  // empty: none
};

constexpr std::array<LeiauteTipo, 3> kTipos{{
    {'L', pagamentoL, "Banco do favorecido", true, "Agência do favorecido", "Conta do favorecido",
     "Valor do documento", "Valor do pagamento", "Data do pagamento"},
    {'K', pagamentoK, {}, false, {}, {}, "Valor do pagamento", "Valor do pagamento", "Data do pagamento"},
    {'C', pagamentoC, "Banco do cheque", true, "Agência do cheque", "Conta do cheque", "Valor do pagamento",
     "Valor do pagamento", {}},
}};

// Gives a pointer into kTipos, or null for a kind with no row, such as "A" or a blank. The caller
// must test it before touching any kind-specific field.
const LeiauteTipo* leiauteTipo(const QString& tipo)
{
    for (const LeiauteTipo& t : kTipos)
        if (tipo == QChar(t.tipo))
            return &t;
    return nullptr;
}

// A blank amount is 0: a rejected record leaves the paid amount empty. One
// the bank wrote but that is no number is bad input, never 0, which would
// settle the title for nothing.
Currency valorOuZero(const RecordLine& r, std::string_view campo)
{
    return r.text(campo).isEmpty() ? Currency() : r.amount(campo);
}

// Runs before any item is looked up, so that neither a remittance nor another bank's file gets as
// far as the matching.
void confereCabecalho(Leitura& leitura, const RecordLine& cabecalho)
{
    exigeHeaderArquivo(cabecalho, "Tipo de registro");
    // "1" at 2 is the remittance the company sent, not the bank's answer.
    if (cabecalho.text("Identificação remessa/retorno") == QLatin1String("1"))
        leitura.recusaRemessa();
    // Another bank's file of the same size would match its numbers against
    // our items by accident.
    const QString banco = cabecalho.text("Código do banco");
    if (banco != QLatin1String("422"))
        cabecalho.fail("Código do banco", QLatin1Char('"') + banco + QStringLiteral("\" não é um arquivo do Safra (422)"));
}

}  // namespace

void leRetornoSafra(Leitura& leitura)
{
    // Every position below assumes a 400 character line, so the size comes before any field is
    // cut.
    leitura.confereTamanho(detalhe());
    const std::vector<Linha>& linhas = leitura.linhas();
    // front() on an empty vector is undefined, so an empty file skips the header check and goes on
    // to the trailer check.
    if (!linhas.empty())
        confereCabecalho(leitura, linhas.front().registro(safra::leiaute::header()));
    exigeTrailer(leitura, detalhe());

    Localizador localizador(QString::fromLatin1(kTag));
    Resultado& r = leitura.resultado();
    // The last line is the trailer, never read as a record.
    for (int k = 1; k < int(linhas.size()) && k <= leitura.N() - 2; ++k) {
        // Index 0 is the header, hence the start at 1. With N() at 10, k stops at 8 and index 9 is
        // left alone; the test against size() keeps the index inside the vector as well.
        const Linha& l = linhas[std::size_t(k)];
        const RecordLine d = l.registro(detalhe());
        // Written with 24 digits; a number that does not convert is 0,
        // never looked up.
        const std::int64_t item = chave(d.text("Número do item")).value_or(0);
        const QString tipoPagamento = d.text("Tipo de pagamento");
        const QString ocorrencia = d.text("Ocorrência");

        bool achou = false;
        std::int64_t idModalidade = 0;
        // Stays empty for kind "A" and for kind "K" with occurrence "11" when the item is not
        // marked "T". Those records are never looked up, and the empty text is what keeps them
        // from being reported as not found.
        QString procurado;  // the number looked up and not found
        if (d.text("Tipo do item") == QLatin1String("T")) {
            // A transfer is matched by its own number at 121-135, not by the item number. It has
            // no modality, so idModalidade stays 0 and TIPO comes out as "X" further down.
            procurado = d.text("Número da transferência");
            if (const auto chaveItem = chave(procurado))
                achou = localizador.itemTransferencia(l, *chaveItem).has_value();
        } else if (tipoPagamento != QLatin1String("A")
                   && !(tipoPagamento == QLatin1String("K") && ocorrencia == QLatin1String("11"))) {
            // The text is kept even when the number does not convert: item is then 0, no lookup is
            // made, and the record is still reported with what the bank wrote.
            procurado = d.text("Número do item");
            if (item > 0)
                if (const auto titulo = localizador.itemTitulo(l, item)) {
                    achou = true;
                    idModalidade = titulo->idTituloPagarModalidade;
                }
        }
        if (!achou) {
            if (!procurado.isEmpty())
                leitura.naoEncontrado(l, procurado);
            continue;
        }

        // Opens the row that grava() closes at the end of the loop. Nothing in between skips to
        // the next record, so each row opened here is also written.
        r.nova(l);
        r.inteiro("ID", k);
        r.campo("CGC", d, "CPF/CNPJ do favorecido");
        const QString fornecedor = d.text("Nome do favorecido");
        r.texto("FORNECEDOR", fornecedor);
        const LeiauteTipo* t = leiauteTipo(tipoPagamento);
        // Holds a value exactly when t is not null. Later uses of *p rest on that.
        std::optional<RecordLine> p;
        if (t != nullptr) {
            p.emplace(l.registro(t->tabela()));
            const QString banco = t->banco.empty() ? QString() : p->text(t->banco);
            if (!t->banco.empty())
                r.campo("BANCO", *p, t->banco);
            if (t->temConta) {
                r.campo("AGENCIA", *p, t->agencia);
                r.campo("CONTA_CORRENTE", *p, t->conta);
                // Bank 422, branch 1234 and account 56789 give "422/1234/56789".
                r.texto("CAMPO_TOTAL",
                        banco + QLatin1Char('/') + p->text(t->agencia) + QLatin1Char('/') + p->text(t->conta));
            } else {
                // Kind "K" has no bank field either, so CAMPO_TOTAL below starts with the slash,
                // followed by the payee's name.
                r.limpa("AGENCIA");
                r.limpa("DIGITO_AGENCIA");
                r.limpa("CONTA_CORRENTE");
                r.limpa("DIGITO_CONTA_CORRENTE");
                r.texto("CAMPO_TOTAL", banco + QLatin1Char('/') + fornecedor);
            }
            r.valor("VALOR_DOCUMENTO", valorOuZero(*p, t->valorDocumento));
            r.valor("VALOR_PAGAMENTO", valorOuZero(*p, t->valorPagamento));
        } else {
            // A kind without a row still gets its result row, with both amounts at 0 and the bank,
            // branch and account columns not written.
            r.valor("VALOR_DOCUMENTO", Currency());
            r.valor("VALOR_PAGAMENTO", Currency());
        }
        // The number is printed from the converted value, so the leading zeros of the 24 digits
        // are gone: a field ending in 1234 gives "1234".
        r.texto("NUMERO_PAGAMENTO", QString::number(item));
        r.texto("TIPO", idModalidade <= 0 ? QStringLiteral("X") : d.text("Tipo do item"));
        r.texto("TIPO_DOCUMENTO", QStringLiteral("00"));
        r.texto("FORMA_PAGAMENTO", QStringLiteral("00"));

        // Only the codes in kRejeicoes refuse; 17, 18 or a blank take the other branch.
        const bool rejeicao = std::any_of(kRejeicoes.cbegin(), kRejeicoes.cend(),
                                          [&](const char* c) { return ocorrencia == QLatin1String(c); });
        if (rejeicao) {
            // The codes the bank gave, and nothing in the places it left
            // empty: a "00" there would read as a payment.
            r.texto("IR1", ocorrencia);
            r.texto("IR2", d.text("Motivo da ocorrência"));
            const QString motivos = d.text("Motivos da ocorrência");
            // "012034056" gives "012", "034" and "056". The size tests ask for a complete code:
            // five characters leave IR4 empty, six fill it. Codes after the ninth character are
            // not copied.
            r.texto("IR3", motivos.mid(0, 3));
            r.texto("IR4", motivos.size() > 5 ? motivos.mid(3, 3) : QString());
            r.texto("IR5", motivos.size() > 8 ? motivos.mid(6, 3) : QString());
        } else {
            for (const char* coluna : {"IR1", "IR2", "IR3", "IR4", "IR5"})
                r.texto(coluna, QStringLiteral("00"));
        }
        r.campo("NUMERO_TITULO", d, "Número do documento");
        r.inteiro("ID_TITULO_PAGAR_MODALIDADE", idModalidade);
        r.data("DATA_VENCIMENTO", dataVencimento(d, "Data de vencimento", FormatoData::DDMMAA20));

        // The order of the tests matters: p is empty when t is null, and kind "C" has no date name
        // to read. In those cases, as with a zero date, SITUACAO and DATA_PAGAMENTO are not
        // written.
        if (t != nullptr && !t->pagamento.empty() && !dataZerada(*p, t->pagamento)) {
            if (rejeicao) {
                r.texto("SITUACAO", QStringLiteral("REJEITADO"));
                r.limpa("DATA_PAGAMENTO");
            } else {
                r.texto("SITUACAO", QStringLiteral("OK"));
                r.data("DATA_PAGAMENTO", data(*p, t->pagamento, FormatoData::DDMMAA20));
            }
        }
        r.grava();
    }
    // The kind of confirmation is read from the form, not from the records, and 1 is the value for
    // which there is nothing to process.
    leitura.processa(leitura.form().TipoConfirmacao != 1);
}

void ProcessarRetornoSafra(TF_Processar_Retorno*& F_Processar_Retorno)
{
    executaLeitura(*F_Processar_Retorno, leRetornoSafra);
}

}  // namespace zelva::retorno

ZELVA_RETURN_EXPORT(safra, zelva::retorno::ProcessarRetornoSafra)
