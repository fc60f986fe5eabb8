#pragma once

#include "frame/forms/C_DetailGrid2.h"

class QLabel;
class QToolButton;

namespace zelva {

class TDataSource;
class DateEdit;
class TDBEdit;
class TDBMemo;
class TDBText;
class TQuery;

// "Detalhes Recebimento": one new title of a conversion, on the
// conversion dialog's destination titles (DS_Titulo_Destino). Its save
// writes the title at once; the dialog's checks run as the row posts.
class TF_Recebimento_Titulo_Conversao_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Conversao_Detalhe(TDataSource& destinos, QWidget* parent = nullptr);

    TDataSource& DS_Titulo_Destino;
    // Not 0: commitments are ledger accounts (the unified chart).
    int plano_contas_unificado = 0;

    TDBEdit* DBEdit_Numero;
    TDBText* DBText_Chave;
    TDBEdit* DBEdit_Cliente;
    QLabel* Label30;  // the customer's name
    TDBEdit* DBEdit_Local;
    QToolButton* b_Local;
    TDBText* DBText_Local;
    TDBEdit* DBEdit_Empresa;
    QToolButton* b_empresa;
    QLabel* Label42;  // the company's name
    TDBEdit* DBEdit_Especie;
    QToolButton* B_Especie;
    TDBText* DBText_Especie;
    TDBEdit* DBEdit_Representante;
    QToolButton* b_representante;
    TDBText* DBText_Representante;
    QLabel* Label4;  // "Empenho" or "Conta Contábil"
    TDBEdit* DBEdit_Empenho;
    QToolButton* b_empenho;
    TDBText* DBText_Empenho;
    TDBEdit* DBEdit_Especie_Cobranca;
    QToolButton* b_Especie_Cobranca;
    TDBText* DBText_Especie_Cobranca;
    TDBEdit* DBEdit_Banco;
    QToolButton* b_banco;
    QLabel* Label36;  // the bank's name
    TDBEdit* DBEdit_Indice;
    QToolButton* b_indice;
    TDBText* DBText_Indice;
    DateEdit* DBDateEdit_Emissao;
    DateEdit* DBDateEdit_Vencimento_Original;
    DateEdit* DBDateEdit_Vencimento;
    TDBEdit* DBEdit_Valor;
    TDBEdit* DBEdit_Multa;
    TDBEdit* DBEdit_Mora;
    TDBEdit* DBEdit_Desconto;
    DateEdit* DBDateEdit_Desconto;
    TDBEdit* DBEdit_Despesas;
    TDBEdit* DBEdit_Numero_Banco;
    TDBMemo* DBMemo_Observacao;

    void FormShow() override;
    void CODIGO_EMPRESA_LOCALExit();
    void CODIGO_EMPRESAExit();
    void CODIGO_ESPECIEExit();
    void CODIGO_REPRESENTANTEExit();
    void CODIGO_EMPENHOExit();
    void ID_ESPECIE_COBRANCAExit();
    void CODIGO_BANCOExit();
    void CODIGO_INDICEExit();
    void DATA_VENCIMENTO_ORIGINALExit();
    void DESCONTOEnter();
    void DATA_DESCONTOEnter();

    // The searches of the look-up buttons.
    void b_LocalClick();
    void b_empresaClick();
    void B_EspecieClick();
    void b_representanteClick();
    void b_empenhoClick();
    void b_Especie_CobrancaClick();
    void b_bancoClick();
    void b_indiceClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] TQuery& destinos() const;
    [[nodiscard]] bool editando() const;
    void escolhe(TDBEdit* edit, const char* campo, const QString& sql, int resultado, bool palavra,
                 const std::vector<std::pair<QString, QVariant>>& parametros = {});
};

}  // namespace zelva
