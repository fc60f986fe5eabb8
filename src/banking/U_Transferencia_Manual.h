#pragma once

#include <QDate>
#include <QVariant>

#include "frame/forms/C_Filter.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/ui/DataValueEdits.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zelva {

// A transfer between the movements list's account and another account,
// possibly of another company and in another currency index: the database
// package writes both movements, after the day's rate of the destination's
// index, when the indexes differ, in the same transaction.
class TF_Transferencia_Manual : public TFilter {
    Q_OBJECT
public:
    explicit TF_Transferencia_Manual(QWidget* parent = nullptr);

    TQuery Q_Conta;
    TQuery Q_Transferencia_Manual;

    QGroupBox* RadioEnviarReceber;
    QRadioButton* RadioEnviar;   // item 0, "Enviar Transferência"
    QRadioButton* RadioReceber;  // item 1, "Receber Transferência"
    QLineEdit* edEmpresa;
    QToolButton* b_Empresa;
    QLabel* L_Empresa;
    QLineEdit* edConta;
    QToolButton* b_conta;
    QLabel* L_Conta;
    QLabel* L_Banco;
    QLabel* L_Agencia;
    QFrame* pnlCambio;  // the exchange line, shown only across indexes
    QLabel* lblIndice;
    QLabel* lblDataCambio;
    QDoubleSpinBox* edtCambio;  // a rate, to four decimals, not an amount
    QFrame* pnlDadosFinais;
    QLineEdit* edHistorico;
    QToolButton* b_historico;
    QLabel* L_Historico;
    QLineEdit* edDocumento;
    QLineEdit* edComplemento;
    TcxDBCurrencyEdit* edValor;

    // The other account, chosen here; 0 until chosen, Null when emptied.
    QVariant sequencial_conta_corrente = 0;

    // The list's account (its number as typed, leading zeros kept), its id,
    // the day of the transfer and the list's company.
    void SetDados(const QString& p_NumeroContaMovimento, const QVariant& p_SeqContaMovimento,
                  const QDate& p_DataMovimento, const QVariant& p_EmpresaMovimento);

    [[nodiscard]] int ItemIndex() const;
    [[nodiscard]] QVariant IndiceOrigem() const { return m_indiceOrigem; }
    [[nodiscard]] QVariant IndiceDestino() const { return m_indiceDestino; }
    [[nodiscard]] bool CambioVisivel() const;
    // What the amount edit holds, once what was typed reached its field.
    [[nodiscard]] Currency Valor();

    void FormShow() override;
    void edContaChange();
    void edEmpresaChange();
    void edContaExit();
    void b_contaClick();
    void edEmpresaExit();
    void b_EmpresaClick();
    void edHistoricoExit();
    void b_historicoClick();
    void RadioEnviarReceberClick();
    void B_OKClick() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QVariant PegaCampoConta(const char* coluna, const QString& numero_conta, const QVariant& empresa,
                                          const QVariant& seq_conta) const;
    [[nodiscard]] QVariant PegaCampoIndice(const char* coluna, const QVariant& indice) const;
    [[nodiscard]] double PegaCotacao(const QVariant& indice, const QDate& data) const;
    void CarregaIndices();
    void AtualizaCambio();
    void mostraConta();
    void limpaConta();
    [[nodiscard]] QVariant empresaDialogo() const;

    QDate DataMovimento;
    QString NumeroContaMovimento;
    QVariant SeqContaMovimento;
    QVariant EmpresaMovimento;
    QVariant m_indiceOrigem;
    QVariant m_indiceDestino;
    bool PesquisarConta = false;
    bool v_conta_duplicada = false;
};

}  // namespace zelva
