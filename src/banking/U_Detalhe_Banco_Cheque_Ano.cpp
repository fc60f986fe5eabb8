/*
 * Adds a digit count to the cheque position form for the year: the base class handles line and
 * column, and a combo box fed by a small fixed query writes the count to the same bank row.
 */
#include "banking/U_Detalhe_Banco_Cheque_Ano.h"

#include <QFormLayout>

#include "banking/DemonstracaoBanco.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(TDataSource& banco, QWidget* parent)
    : TF_Detalhe_Banco_Cheque(banco, "F_Detalhe_Banco_Cheque_Ano", QStringLiteral("Detalhes do Ano..."), "LINHA_ANO",
                              "COLUNA_ANO", parent),
      Q_Caracteres(QStringLiteral("Data_Base")), DS_Caracteres(&Q_Caracteres), DBLookupComboBox1(new TDBLookupComboBox(this))
{
    // DUAL has one row, so each SELECT yields one choice and no table is needed.
    Q_Caracteres.SQL.Add(QStringLiteral("SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL"));
    Q_Caracteres.SQL.Add(QStringLiteral("UNION ALL"));
    Q_Caracteres.SQL.Add(QStringLiteral("SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL"));
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(&DS_Caracteres);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    // The list comes from Q_Caracteres but the chosen key goes to the bank row: "2 - AA" stores 2.
    DBLookupComboBox1->SetDataSource(&banco);
    DBLookupComboBox1->SetDataField(QStringLiteral("ANO_QUANTIDADE_CASAS"));
    m_campos->addRow(QStringLiteral("Qtd. Caracteres"), DBLookupComboBox1);
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow()
{
    // Open before the base show, so that the combo has its rows when the form appears.
    Q_Caracteres.Close();
    Q_Caracteres.Open();
    TF_Detalhe_Banco_Cheque::FormShow();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Detalhe_Banco_Cheque_Ano, {.caption = "Detalhes do Ano...", .openedBy = "o botão do ano na aba Cheque do banco (b_ano)"},
             [] { return zelva::NaListaDeBancos<zelva::TF_Detalhe_Banco_Cheque_Ano>(); })
