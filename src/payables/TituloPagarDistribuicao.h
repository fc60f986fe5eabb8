#pragma once

#include <functional>

#include <QObject>
#include <QString>
#include <QVariant>

#include "platform/database/Query.h"

namespace zelva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Custo;

// The tab "Distribuição Financeira" of the payable-title editor: the
// rights, the buttons, the rules of a cost row's post and
// delete, the totals, the check that the stored rows add up to the title
// (Verifica_Rateio), the regeneration from the purchase note and the
// distribution by an apportionment table.
//
// The regeneration writes the title's new value and the note's
// distribution in one transaction: the title's save and the package
// without a COMMIT of its own, committed together or rolled back together.
// A failing package leaves the title's value, the stored distribution and
// the title's pending change as they were.
class DistribuicaoTitulo : public QObject {
    Q_OBJECT
public:
    DistribuicaoTitulo(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista, TF_Titulo_Pagar_Detalhe_Custo& dialogo);
    ~DistribuicaoTitulo() override;

    TUpdateSQL Upd_Custo_Titulo_Pagar;
    // What a failed check of the distribution resets (the installment
    // generator's v_new_sequencial).
    std::function<void()> AoRecusarRateio;

    // 0 add, 1 change, 2 delete: true, or a message and a silent abort.
    bool VerificaPermissaoDistribuicao(int acao);
    void Verifica_Rateio();
    void GeraCustoTituloPagar();

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void Edit2Exit();

    void Q_Custo_Titulo_PagarAfterOpen(TQuery& q);
    void Q_Custo_Titulo_PagarAfterInsert(TQuery& q);
    void Q_Custo_Titulo_PagarBeforePost(TQuery& q);
    void Q_Custo_Titulo_PagarBeforeDelete(TQuery& q);
    void Q_Total_CustoAfterOpen(TQuery& q);

    void reabreCusto();
    void reabreTotais();

private:
    [[nodiscard]] TQuery& titulo() const;
    [[nodiscard]] TField& campo(const char* nome) const;
    [[nodiscard]] bool devolucao() const;
    [[nodiscard]] bool semDireitoDistribuicao() const;
    // The note lock of rule 7: a title of a purchase note whose own
    // distribution decides the title's.
    [[nodiscard]] bool travadoPelaNota() const;
    void recusa(const QString& mensagem, int tipo);
    // The package's call, inside the transaction open (no COMMIT of its own).
    void executaPacote();
    void avisaFaltaDistribuir();

    TF_Titulo_Pagar_Detalhe& m_editor;
    TF_Titulo_Pagar& m_lista;
    TF_Titulo_Pagar_Detalhe_Custo& m_dialogo;
    // The regeneration waits for the title's save that is under way.
    bool m_pendente = false;
    bool m_falhouPacote = false;
};

}  // namespace zelva
