#pragma once

#include <QString>

#include "frame/forms/C_DetailGrid5.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"

class QGroupBox;
class QLabel;
class QToolButton;

namespace zelva {

class TDBEdit;
class TDBMaskEdit;
class TDBMemo;
class TDBText;
class TF_Solicita_Alteracao_Limite_Credito;

// One credit-limit request of the list (the list's main query is its main
// table), beside the customer's credit situation. Only the reason and the
// requested value of a request can change once it is made, and nothing of
// an approved one. DadosCliente opens a new request for one customer, the
// customer fixed.
class TF_Solicita_Alteracao_Limite_Credito_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Solicita_Alteracao_Limite_Credito_Detalhe(TF_Solicita_Alteracao_Limite_Credito& lista,
                                                          QWidget* parent = nullptr);
    ~TF_Solicita_Alteracao_Limite_Credito_Detalhe() override;

    TF_Solicita_Alteracao_Limite_Credito& Lista;

    QGroupBox* grpSolicitacao;
    TDBEdit* DBE_Codigo;
    QToolButton* B_ProcuraCliente;
    QLabel* lblDocumento;
    TDBMaskEdit* DBE_CGC;
    QLabel* lblNome;
    TDBEdit* DBE_RazaoSocial;
    TDBEdit* DBE_NomeFantazia;
    TDBEdit* DBE_ValorSolicitado;
    TDBMemo* DBM_Motivo;
    TDBText* DBT_Situacao;
    TDBText* DBT_DataSituacao;
    TDBText* DBT_Usuario;
    TDBText* DBT_UsuarioAprovacao;
    TDBText* DBT_Origem;

    QGroupBox* grpSituacaoCliente;
    TDBText* DBT_DescricaoSituacao;
    QLabel* lblRede;
    TDBText* DBT_LimitePedido;
    TDBText* DBT_CreditoTotal;
    TDBText* DBT_ToleranciaCtg;
    TDBText* DBT_DebitoFinanceiro;
    TDBText* DBT_DebitoPedidos;
    TDBText* DBT_DebitoTotal;
    TDBText* DBT_Disponivel;
    TDBText* DBT_LimitePedidoRede;
    TDBText* DBT_CreditoTotalRede;
    TDBText* DBT_ToleranciaCtgRede;
    TDBText* DBT_DebitoFinanceiroRede;
    TDBText* DBT_DebitoPedidosRede;
    TDBText* DBT_DisponivelRede;

    TQuery Q_Situacao_Cliente;
    TDataSource DS_Situacao_Cliente;

    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    void B_GravaClick() override;
    void B_ProcuraClienteClick();
    void DBE_CodigoExit();
    void Q_Situacao_ClienteAfterOpen();
    // The network's column shows only for a customer with a head office.
    void AjustaValoresRede();
    void AplicaMascaraDocumento(const QString& documento, const QString& nome, const QString& mascara);
    // "F" a person (CPF), "J" a company (CNPJ); any other type leaves the
    // captions and the mask as they are.
    void AjustaMascaraDocumento(const QString& tipo);
    void ConfiguraMascaraValorSolicitado();

    // A new request of the customer with the origin ("ES": the customer
    // form's button), shown modally, for a user who may ask for credit.
    void DadosCliente(const QString& AOrigem, double ACodigoCliente);

private:
    void abreSituacaoCliente();
    // The controls a shown request may have locked, free again.
    void liberaControles();
};

extern TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe;

}  // namespace zelva
