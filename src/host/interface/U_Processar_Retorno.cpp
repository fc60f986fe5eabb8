#include "host/interface/U_Processar_Retorno.h"

#include <memory>

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Processar_Retorno::TF_Processar_Retorno(QWidget* parent)
    : QDialog(parent),
      Edit2(new QLineEdit(this)),
      Label8(new QLabel(this)),
      b_processa(new QToolButton(this)),
      edtBanco(new QLineEdit(this))
{
    setObjectName(QStringLiteral("F_Processar_Retorno"));
    setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label8->setObjectName(QStringLiteral("Label8"));
    b_processa->setObjectName(QStringLiteral("b_processa"));
    b_processa->setText(QStringLiteral("&Processa Retorno"));
    b_processa->setEnabled(false);
    edtBanco->setObjectName(QStringLiteral("edtBanco"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Banco"), edtBanco);
    campos->addRow(QStringLiteral("Arquivo"), Edit2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(Label8);
    layout->addWidget(b_processa, 0, Qt::AlignRight);

    // One placeholder row whose select list fixes every column of a result
    // row and its type: text columns by their width, numbers, dates.
    Q_Retorno.SQL.Add(QStringLiteral("SELECT 0 ID, RPAD(' ', 26) SITUACAO, RPAD(' ', 26) CGC, RPAD(' ', 26) FORNECEDOR,"));
    Q_Retorno.SQL.Add(QStringLiteral("       0 BANCO, RPAD(' ', 26) AGENCIA, RPAD(' ', 26) DIGITO_AGENCIA, 0 CONTA_CORRENTE,"));
    Q_Retorno.SQL.Add(QStringLiteral("       RPAD(' ', 26) DIGITO_CONTA_CORRENTE, RPAD(' ', 51) CAMPO_TOTAL,"));
    Q_Retorno.SQL.Add(QStringLiteral("       RPAD(' ', 26) NUMERO_PAGAMENTO, 0 VALOR_DOCUMENTO, 0 VALOR_PAGAMENTO,"));
    Q_Retorno.SQL.Add(QStringLiteral("       0 TIPO_DOCUMENTO, 0 FORMA_PAGAMENTO, SYSDATE DATA_VENCIMENTO, SYSDATE DATA_PAGAMENTO,"));
    Q_Retorno.SQL.Add(QStringLiteral("       RPAD(' ', 26) IR1, RPAD(' ', 26) IR2, RPAD(' ', 26) IR3, RPAD(' ', 26) IR4,"));
    Q_Retorno.SQL.Add(QStringLiteral("       RPAD(' ', 26) IR5, RPAD(' ', 26) NUMERO_TITULO, 'X' TIPO, 0 CODIGO_BANCO,"));
    Q_Retorno.SQL.Add(QStringLiteral("       0 ID_TITULO_PAGAR_MODALIDADE, 0 PROCESSAR, 0 AGENDAMENTO"));
    Q_Retorno.SQL.Add(QStringLiteral("  FROM DUAL"));
    UPD_Retorno.InsertSQL.Add(QStringLiteral("/* as linhas do retorno ficam só na memória */"));
    UPD_Retorno.ModifySQL.Add(QStringLiteral("/* as linhas do retorno ficam só na memória */"));
    UPD_Retorno.DeleteSQL.Add(QStringLiteral("/* as linhas do retorno ficam só na memória */"));
    Q_Retorno.CachedUpdates = true;
    Q_Retorno.UpdateObject = &UPD_Retorno;
    Q_Retorno.Owner = this;

    Q_LocalizaPagamento.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
    Q_LocalizaPagamento.SQL.Add(QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :id_titulo_pagar_modalidade"));
    Q_LocalizaPagamento.Owner = this;
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

}  // namespace zelva

// Before a reading: the bank of the generic CNAB 240 reader, no file yet.
ZELVA_SCREEN(TF_Processar_Retorno, [] {
    auto form = std::make_unique<zelva::TF_Processar_Retorno>();
    form->edtBanco->setText(QStringLiteral("cnab240"));
    return form;
})
