/*
 * Prints the financial papers of a selection of notes, passing the notes between steps through
 * keys of ZELVA.CLAUSULA_IN. The selected notes go under key 7, the financial rows are opened, and
 * their outgoing notes are split between key 8 for trade bills and key 9 for boletos. Trade bills
 * come first, then the caller's check, the boletos and the return voucher. The three keys are
 * emptied whether this succeeds or fails, and the stubs and pallet voucher follow as extras whose
 * ordinary errors are swallowed.
 */
#include "edoc/server/DocumentosFinanceiros.h"

#include <dlfcn.h>

#include <cstdint>

#include <QStringList>

#include "boletos/generation/DuplicataPadrao.h"
#include "edoc/common/CanhotosPendentes.h"
#include "edoc/server/ChecagensEdoc.h"
#include "edoc/common/TextosDuplicata.h"
#include "edoc/server/ValePallet.h"
#include "edoc/common/VoucherDevolucao.h"
#include "frame/DatabaseRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva::edoc {
namespace {

constexpr int kNotasDocumentos = 7;
constexpr int kNotasSaidaDuplicata = 8;
constexpr int kNotasSaidaBoletoDocumentos = 9;

// Prefers the ORIGEM column of the selection and falls back to one query per note when the
// selection was opened without it.
QString origemDaNota(TQuery& selecao)
{
    if (TField* campo = selecao.FindField(QStringLiteral("ORIGEM")))
        return campo->AsString();
    return PegaValorConsulta(
               QStringLiteral("SELECT ORIGEM FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
               {{QStringLiteral("ID_NOTA_FISCAL"), selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value()}})
        .toString();
}

void limparChavesDocumentos()
{
    LimpaClausulaIn(kNotasDocumentos);
    LimpaClausulaIn(kNotasSaidaDuplicata);
    LimpaClausulaIn(kNotasSaidaBoletoDocumentos);
}

// A courtesy printout after the papers: its failure takes nothing from what
// was printed.
template <class Relatorio>
void semFalhar(Relatorio&& relatorio)
{
    // EAbort is caught first and passed on, so a cancelled printout still stops the caller; the
    // handler below drops other standard exceptions without a message.
    try {
        relatorio();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
}

}  // namespace

// Only the first financial row decides the text, and the cursor is left there. Without rows the
// Impressao text is returned.
QString escolheSqlImpressaoDuplicata(TQuery& financeiros)
{
    financeiros.First();
    if (financeiros.IsEmpty())
        return sqlTextoDuplicata(TextoDuplicata::Impressao);
    const QString ramo = PegaRamoAtividadeEmpresa(financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    const int marchant = financeiros.FieldByName(QStringLiteral("MARCHANT")).AsInteger();
    const QString distribuir = financeiros.FieldByName(QStringLiteral("DISTRIBUIR")).AsString();
    // Whether the list has orders of type-3 agents matters only to the last
    // choice: asked only then.
    int pedidosMarchant = 0;
    // The choice is first tried with a count of 0. Only a MetodoC answer runs the counting query,
    // and the final call below then repeats the choice with the real count.
    if (escolheTextoDuplicata(ramo, marchant, distribuir, 0) == TextoDuplicata::MetodoC) {
        TQuery Q_VerificaMarchant(QStringLiteral("Data_Base"));
        Q_VerificaMarchant.SQL.SetText(sqlVerificaMarchant());
        Q_VerificaMarchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .SetValue(financeiros.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
        Q_VerificaMarchant.Open();
        pedidosMarchant = Q_VerificaMarchant.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    }
    return sqlTextoDuplicata(escolheTextoDuplicata(ramo, marchant, distribuir, pedidosMarchant));
}

// The result tells whether the export was found, not whether it printed anything. Exceptions from
// the routine reach the caller.
bool executaRotinaDuplicata(const QString& nome, void* argumento)
{
    const QByteArray simbolo = nome.trimmed().toLatin1();
    if (simbolo.isEmpty())
        return false;
    // This library's own table of exports, never another library's symbol
    // of the same name.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&executaRotinaDuplicata), &info) == 0 || !info.dli_fname)
        return false;
    // RTLD_NOLOAD yields a handle only if the library is already loaded, but it still adds a
    // reference, so every path after this point must call dlclose.
    void* biblioteca = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (!biblioteca)
        return false;
    using RotinaDuplicata = void (*)(std::intptr_t);
    const auto rotina = reinterpret_cast<RotinaDuplicata>(dlsym(biblioteca, simbolo.constData()));
    if (rotina) {
        try {
            rotina(reinterpret_cast<std::intptr_t>(argumento));
        } catch (...) {
            dlclose(biblioteca);
            throw;
        }
    }
    dlclose(biblioteca);
    return rotina != nullptr;
}

// Keeps a reference to boletos, which must outlive this object.
TDocumentosFinanceiros::TDocumentosFinanceiros(TBoletosAposAutorizacao& boletos) : m_boletos(boletos) {}

void TDocumentosFinanceiros::imprimir(TQuery& selecao)
{
    LimpaClausulaIn(kNotasDocumentos);
    // Reopening reads the rows afresh, so the papers follow the notes' current state rather than
    // what was fetched earlier.
    selecao.Close();
    selecao.Open();
    // The company of the first row answers for the whole selection.
    const bool devolucaoComBoleto =
        !selecao.IsEmpty()
        && verificarDevolucaoEntradaBoleto(selecao.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    // Notes of origin DE are listed only when the company's returns take boletos. With a DE note
    // 10 and another note 11, key 7 receives just 11 if they do not.
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        if (origemDaNota(selecao) != u"DE" || devolucaoComBoleto)
            InsereClausulaIn(kNotasDocumentos, selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());

    TQuery financeiros(QStringLiteral("Data_Base"));
    abrirDocumentosFinanceiros(financeiros);
    // Set before any trade bill is printed, because a company's own routine reads it.
    sql_impressao_duplicata = escolheSqlImpressaoDuplicata(financeiros);
    LimpaClausulaIn(kNotasSaidaDuplicata);
    LimpaClausulaIn(kNotasSaidaBoletoDocumentos);
    QList<qint64> duplicatas;
    bool temBoletos = false;
    // The split is made per row, not per note. Rows (500, S), (500, N) and (501, N) put 500 under
    // key 8 and both 500 and 501 under key 9, with 500 in duplicatas and temBoletos true.
    for (financeiros.First(); !financeiros.Eof(); financeiros.Next()) {
        const bool duplicata = financeiros.FieldByName(QStringLiteral("DUPLICATA")).AsString() == u"S";
        const qint64 notaSaida = financeiros.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsLargeInt();
        InsereClausulaIn(duplicata ? kNotasSaidaDuplicata : kNotasSaidaBoletoDocumentos, double(notaSaida));
        if (duplicata)
            duplicatas << notaSaida;
        else
            temBoletos = true;
    }
    // Declared outside the try because the pallet voucher needs it after the keys are cleared; 0
    // means there is no current note.
    double notaAtual = 0;
    try {
        std::unique_ptr<FormularioBoletoNotas> formulario = m_boletos.criarFormularioBoleto();
        financeiros.First();
        formulario->setEmpresa(
            financeiros.IsEmpty() ? 0 : financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        formulario->setEnviaBoletoApenasSeNaoExistir(false);
        if (!financeiros.IsEmpty() && financeiros.FieldByName(QStringLiteral("ORIGEM")).AsString() == u"DE"
            && devolucaoComBoleto)
            formulario->setNotaDevolucao(true);
        if (!duplicatas.isEmpty())
            imprimirDuplicatas(duplicatas);
        // An EAbort raised by this optional check skips the boletos and the vouchers; the catch
        // below empties the keys before passing it on.
        if (verificaSelecaoAutorizada)
            verificaSelecaoAutorizada(selecao);
        if (temBoletos)
            imprimirBoletos(*formulario);
        // The checks leave the selection on its last note: the vouchers are
        // that note's.
        selecao.Last();
        notaAtual = selecao.IsEmpty() ? 0 : selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat();
        if (notaAtual > 0)
            (void)VisualizaVoucher(notaAtual);
    } catch (...) {
        limparChavesDocumentos();
        throw;
    }
    limparChavesDocumentos();
    // From here on the keys are empty, so these two printouts cannot depend on the lists made
    // above.
    semFalhar([] { (void)VisualizaCanhotosPendentes(); });
    if (notaAtual > 0)
        semFalhar([notaAtual] {
            TQuery Q_ValePallet(QStringLiteral("Data_Base"));
            (void)VisualizaValePallet(Q_ValePallet, notaAtual);
        });
}

// An empty setting prints nothing. The value is trimmed and upper-cased first, so " padrao "
// selects the standard layout.
void TDocumentosFinanceiros::imprimirDuplicatas(const QList<qint64>& notasSaida)
{
    const QString layout = PegaConfiguracao(QStringLiteral("imprime_duplicata")).toString().trimmed().toUpper();
    static const QStringList kRotinas{QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_LUNQUAVERT"),
                                      QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINA"),
                                      QStringLiteral("EX_IMPRESSAO_DUPLICATA_LUNQUAVERT")};
    if (layout.isEmpty())
        return;
    if (layout == u"PADRAO") {
        // The standard printout lists the notes under the same key itself.
        (void)boletos::VisualizaDuplicataPadrao(notasSaida);
        return;
    }
    // A name outside the list never reaches the export lookup. Abort unwinds through imprimir, so
    // the boletos are not printed either.
    if (!kRotinas.contains(layout)) {
        MessageDlg(QStringLiteral("Layout de Duplicata (") + layout
                       + QStringLiteral(") não homologado para o eDoc! Verifique os parametros de configuração do "
                                        "sistema."),
                   mtWarning, {mbOK});
        Abort();
    }
    // A missing export only shows a message; imprimir then goes on to the boletos.
    if (!executaRotinaDuplicata(layout, &gerenciador))
        MessageDlg(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"), mtError, {mbOK});
}

void TDocumentosFinanceiros::imprimirBoletos(FormularioBoletoNotas& formulario)
{
    // Returns instead of aborting, so the vouchers that follow in imprimir are still printed.
    if (verificarTitulosAbertosNotas()) {
        MessageDlg(QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito "
                                  "direto no programa de Títulos a Receber."),
                   mtWarning, {mbOK});
        return;
    }
    if (m_boletos.verificarHomologacaoContasBoleto())
        formulario.GerenciarGeracaoBoleto(2, false, false);
}

}  // namespace zelva::edoc
