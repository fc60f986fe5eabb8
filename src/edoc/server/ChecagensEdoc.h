#pragma once

#include <QString>

#include "platform/core/DateTime.h"

// The small database checks and look-ups the manager's operations (send,
// cancel, print, MDF-e, undo of invoicing) ask before they act. Each runs
// one query on "Data_Base", shows nothing and raises the database's error
// to its caller.
namespace zelva::edoc {

// A receivable title of the CT-e took money.
[[nodiscard]] bool verificarCTeComRecebimento(double idCte);
// The note's sales order has an item in a return occurrence report.
[[nodiscard]] bool VerificaBO(double AID_NFe);
// No receivable title of the sales notes listed in ZELVA.CLAUSULA_IN under
// key 9 is still open.
[[nodiscard]] bool verificarTitulosAbertosNotas();
// The CT-e or note travels in a manifest neither in typing nor cancelled.
[[nodiscard]] bool verificarMDFeValidoDocumento(double idCte, double idNota);
// An order of the loading list has an item whose box, current account,
// products, material and the material's bookkeeping item type all join.
[[nodiscard]] bool verificarItensLoteRomaneio(double sequencialRomaneio);

struct EmpresaModeloMDFe {
    bool existe = false;
    int empresa = 0;
    QString modelo;  // "58" when the manifest has none
};
[[nodiscard]] EmpresaModeloMDFe buscarEmpresaModeloMDFe(double idMdfe);
// The day the technical note comes into force for the manifest's company
// and model in the environment ("P" or "H"); 01/01/2021 itself when the
// manifest does not exist or the note has no day.
[[nodiscard]] TDateTime buscarVigenciaNotaTecnicaMDFe(const QString& nota, double versao, double idMdfe,
                                                      const QString& ambiente);
// In force: its day is after 01/01/2021 and not after the server's date.
[[nodiscard]] bool notaTecnicaVigenteMDFe(const QString& nota, double versao, double idMdfe, const QString& ambiente);
[[nodiscard]] bool notaTecnica2021001VigenteMDFe(double idMdfe, const QString& ambiente);

// The intermediary's CNPJ of the note's order category is NotaFiscalEdoc's
// buscarCNPJIntermediadorNota.

// The company asks for the ICMS payment guide of cattle purchases and the
// order has one.
[[nodiscard]] bool verificarGuiaRecolhimentoCompraGado(double idOrdemCompra, double empresa);
// A settlement of the order has a slaughter lot in a SIG/SIF tally that is
// closed and not in situation "A".
[[nodiscard]] bool verificarApuracaoAbateFechada(double idOrdemCompra);
// The cattle order of a purchase settlement's note (its entry note's
// settlement); 0 when none.
[[nodiscard]] double buscarOrdemCompraGadoNota(double idNota);
// Returns of entry notes of the company get a boleto.
[[nodiscard]] bool verificarDevolucaoEntradaBoleto(double empresa);

// The retained ICMS-ST units of an outgoing note: deleted when its
// invoicing is undone (0 answered), and given back to the entry items
// they came from.
int excluirControleICMSSTRetido(double sequencialNotaSaida);
void restaurarControleICMSSTRetido(double sequencialNotaSaida);

}  // namespace zelva::edoc
