#pragma once

// The header editor's "Impostos" tab: the summary taxes (ICMS or IVA, IPI,
// PIS, COFINS, ISS) and the other taxes and withholdings of the note, and
// the discount rule that spreads a changed discount over the items. The
// header editor keeps the lists (Q_Grid_Tributacao over kSqlGridTributacao,
// Q_Outra_Tributacao over kSqlOutraTributacao with the kUpdOutraTributacao*
// statements) and calls:
//
//     b_update_tributacaoClick:   ModificaResumo(<TF_NotasEntradaDetalheTributacao by name>, Q_Grid_Tributacao,
//                                                TabDevolucao->isVisible());
//                                 then its page change rule
//     Q_Grid_TributacaoAfterInsert: NovaLinhaResumo(DataSet, nota);
//     Q_Grid_TributacaoBeforePost:  RotulaResumo(DataSet, alterou_tributacao);
//     Q_Outra_TributacaoAfterOpen:  b_modifica_outros_impostos->setEnabled(ModificaOutrosHabilitado(...));
//     Q_Outra_TributacaoAfterInsert: NovaLinhaOutraTributacao(DataSet, nota);
//     Q_Outra_TributacaoBeforePost: VerificaOutraTributacao(DataSet, nota, PainelRetencaoVisivel(<open dialog>));
//     b_adiciona_outros_impostosClick (both buttons): AdicionaOuModificaOutroImposto(<by name>, ...)
//     HabilitaDesabilitaTributacao: its controls set from HabilitacaoDaTributacao(...)
//     DBEdit_DescontosExit, after the field rule stored new_descontos: Valor_Total(...)
//     the service dialog's commit hook: GeraTributacaoGadoAvulsa(nota, empresa) (NotasEntradaItensServicoGado.h),
//     then Q_Grid_Tributacao reopened
#include <functional>
#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"

class QDialog;

namespace zelva {

class TQuery;

// The summary rows of a note (:SEQUENCIAL_NOTA_ENTRADA; :frete 1 leaves the
// ISS out; :codigo_pais 5860 names the ICMS "IVA").
extern const char* const kSqlGridTributacao;
// Only the annotation of a summary row is written back.
extern const char* const kUpdGridTributacao;
// The other taxes and withholdings of a note (:SEQUENCIAL_NOTA_ENTRADA,
// :codigo_pais, :frete): in Brazil (55) neither ICMS, IPI, PIS, COFINS nor,
// outside a freight note, ISS.
extern const char* const kSqlOutraTributacao;
extern const char* const kUpdOutraTributacaoInsert;
extern const char* const kUpdOutraTributacaoModify;
extern const char* const kUpdOutraTributacaoDelete;

// What the tax rules read of the note's header.
struct NotaDaTributacao {
    QVariant sequencial;
    QVariant empresa;
    QVariant categoria;
    int codigoPais = 55;
    bool frete = false;
    QString origem;  // DESC_ORIGEM: "DEVOLUCAO" for a customer return
};

// The label of a taxation type (1 "Tributado" to 4 "Diferença"); empty for
// any other code.
[[nodiscard]] QString RotuloTributacao(int codigoTipoTributacao);

void NovaLinhaResumo(TQuery& linha, const QVariant& nota);
// Before a summary row is saved: the note's taxes are to be checked at the
// editor's close, and the labels follow the codes 1 to 4 (a tax type 1 is
// "ICMS" also in country 5860, as the tax registry names it).
void RotulaResumo(TQuery& linha, bool& alterou_tributacao);
void NovaLinhaOutraTributacao(TQuery& linha, const QVariant& nota);

// The other-tax row's checks before it is posted, in order; the first that
// fails is raised as a refusal (ERecusa) and the row stays in edit. A
// filled retention code gives the row its IRRF retention type, an empty one
// clears it.
void VerificaOutraTributacao(TQuery& linha, const NotaDaTributacao& nota, bool painelRetencaoVisivel);

// The other-tax dialog shows its retention-code panel; no dialog, no panel.
[[nodiscard]] bool PainelRetencaoVisivel(const QDialog* dialogo);

// "Modifica" of the other taxes: the list has rows and the browser is not
// approving payable titles.
[[nodiscard]] bool ModificaOutrosHabilitado(TQuery& lista, bool aprovacao);

// The summary row's dialog (TF_NotasEntradaDetalheTributacao, as the screen
// registry builds it) on the current row, told whether the note is a
// customer return; an empty list opens nothing.
void ModificaResumo(QDialog& dialogo, TQuery& resumo, bool devolucao);
// "A&diciona" (novo) or "Modifica" of the other taxes, while their group is
// shown, in TF_NotasEntradaDetalheOutraTributacao.
void AdicionaOuModificaOutroImposto(QDialog& dialogo, TQuery& lista, bool novo, bool grupoVisivel);

// The enabled states of the tab's editing controls; an empty state leaves
// the control as it is.
struct HabilitacaoTributacao {
    std::optional<bool> adicionarResumo;
    std::optional<bool> modificaResumo;
    std::optional<bool> excluirResumo;
    // b_adiciona_outros_impostos, b_modifica_outros_impostos, b_del_tributacao
    // and the other-tax popup's entries.
    std::optional<bool> outrosImpostos;
};
[[nodiscard]] HabilitacaoTributacao HabilitacaoDaTributacao(bool aprovacao, const QString& descOrigem,
                                                            bool abaItensVisivel, const QString& origemLinha);

// The editor's discount state: the discount the note had when it was shown
// or last apportioned, and the one the field now holds.
struct DescontoNota {
    Currency old_descontos;
    Currency new_descontos;
};
enum class ResultadoDesconto { Nada, Rateado, Restaurado };

// The discount rule after the discount field is left. Items whose taxes
// were changed by hand lose those changes when the discount is spread, so
// the user is asked first; "No" gives the note back its discount. A spread
// discount becomes the one the rule compares with, so leaving the field
// again without a change asks nothing.
ResultadoDesconto Valor_Total(TQuery& cabecalho, DescontoNota& estado, const std::function<void()>& gravaCabecalho);
// The header saved (in edit before and after), then the discount spread over
// the items and their taxes by the package, inside the caller's transaction.
void rateioValor(TQuery& cabecalho, const std::function<void()>& gravaCabecalho);

}  // namespace zelva
