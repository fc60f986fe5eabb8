/*
 * Builds the dialog in which a bank's payment return file is chosen and read, and registers it as
 * a screen. The constructor lays out the widgets and prepares a result query with no table behind
 * it, whose rows the grid displays. The read button checks that a path was typed and then passes
 * the whole form to the callback OnLe, so the reading itself is done by whoever set that callback.
 * The form is the shared state: the callback finds the path and the bank in the edits and has the
 * result query at hand.
 */
#include "host/interface/U_Processar_Retorno.h"

#include <memory>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Every widget gets the dialog as its parent, so Qt deletes them with it and the destructor has
// nothing to free. The object names set below match the member names, which lets code find a
// widget by name.
TF_Processar_Retorno::TF_Processar_Retorno(QWidget* parent)
    : QDialog(parent),
      Edit2(new QLineEdit(this)),
      Label8(new QLabel(this)),
      b_processa(new QToolButton(this)),
      edtBanco(new QLineEdit(this)),
      B_Arquivo(new QToolButton(this)),
      B_Le(new QToolButton(this)),
      cxGrid1(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_Processar_Retorno"));
    setWindowTitle(QStringLiteral("Processar Arquivo Retorno"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Label8->setObjectName(QStringLiteral("Label8"));
    b_processa->setObjectName(QStringLiteral("b_processa"));
    b_processa->setText(QStringLiteral("&Processa Retorno"));
    // Stays disabled after construction, as there are no result rows to apply yet. Nothing in this
    // class enables it or connects its click; that is left to the code that uses the form.
    b_processa->setEnabled(false);
    edtBanco->setObjectName(QStringLiteral("edtBanco"));
    B_Arquivo->setObjectName(QStringLiteral("B_Arquivo"));
    B_Arquivo->setText(QStringLiteral("..."));
    B_Arquivo->setToolTip(QStringLiteral("Escolher o arquivo de retorno"));
    B_Le->setObjectName(QStringLiteral("B_Le"));
    B_Le->setText(QStringLiteral("&Lê Arquivo"));
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->SetReadOnly(true);

    // The inner layouts are created without a parent; adding them to the outer layout, which is
    // installed on the dialog, hands their ownership over.
    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(Edit2, 1);
    arquivo->addWidget(B_Arquivo);
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Banco"), edtBanco);
    campos->addRow(QStringLiteral("Arquivo"), arquivo);
    auto* botoes = new QHBoxLayout;
    // The label takes all the spare width, which keeps the two buttons at the right edge and
    // leaves room for its text.
    botoes->addWidget(Label8, 1);
    botoes->addWidget(B_Le);
    botoes->addWidget(b_processa);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addWidget(cxGrid1, 1);
    layout->addLayout(botoes);
    resize(900, 460);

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
    // DUAL holds a single row, so opening the query yields exactly the placeholder and reads no
    // payment table.
    Q_Retorno.SQL.Add(QStringLiteral("  FROM DUAL"));
    // Inserted, changed and deleted rows each get a statement with no command in it, so no result
    // row is written to a table through this object.
    UPD_Retorno.InsertSQL.Add(QStringLiteral("/* as linhas do retorno ficam só na memória */"));
    UPD_Retorno.ModifySQL.Add(QStringLiteral("/* as linhas do retorno ficam só na memória */"));
    UPD_Retorno.DeleteSQL.Add(QStringLiteral("/* as linhas do retorno ficam só na memória */"));
    // Edits to the rows are kept in the query's cache, which is what makes a SELECT of constants
    // usable as an editable list.
    Q_Retorno.CachedUpdates = true;
    Q_Retorno.UpdateObject = &UPD_Retorno;
    Q_Retorno.Owner = this;
    // The amounts read as every amount does, on the grid and in the job's lines.
    for (const char* valor : {"VALOR_DOCUMENTO", "VALOR_PAGAMENTO"})
        Q_Retorno.SetDisplayFormat(QString::fromLatin1(valor), QStringLiteral("#,##0.00"));

    // Looks up an electronic payment item by the id of its title's payment modality. Only the text
    // is set here: the parameter must be filled before the query is opened.
    Q_LocalizaPagamento.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_ITEM_PAGAMENTO FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
    Q_LocalizaPagamento.SQL.Add(QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :id_titulo_pagar_modalidade"));
    Q_LocalizaPagamento.Owner = this;

    // The grid shows part of each row. Columns such as ID, BANCO, AGENCIA or PROCESSAR have no
    // grid column but remain readable in the query.
    cxGrid1->SetDataSet(&Q_Retorno);
    cxGrid1->AddColumn(QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 90);
    cxGrid1->AddColumn(QStringLiteral("FORNECEDOR"), QStringLiteral("Fornecedor"), 180);
    cxGrid1->AddColumn(QStringLiteral("CGC"), QStringLiteral("CNPJ/CPF"), 120);
    cxGrid1->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 90);
    cxGrid1->AddColumn(QStringLiteral("NUMERO_PAGAMENTO"), QStringLiteral("Pagamento"), 90);
    cxGrid1->AddColumn(QStringLiteral("VALOR_DOCUMENTO"), QStringLiteral("Valor Documento"), 100).DisplayFormat = QStringLiteral("#,##0.00");
    cxGrid1->AddColumn(QStringLiteral("VALOR_PAGAMENTO"), QStringLiteral("Valor Pago"), 100).DisplayFormat = QStringLiteral("#,##0.00");
    cxGrid1->AddColumn(QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento"), 80);
    cxGrid1->AddColumn(QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Pagamento em"), 80);
    for (const char* ocorrencia : {"IR1", "IR2", "IR3", "IR4", "IR5"})
        cxGrid1->AddColumn(QString::fromLatin1(ocorrencia), QString::fromLatin1(ocorrencia), 36);

    ConnectHandler(B_Arquivo, &QToolButton::clicked, this, &TF_Processar_Retorno::B_ArquivoClick);
    ConnectHandler(B_Le, &QToolButton::clicked, this, &TF_Processar_Retorno::B_LeClick);
}

TF_Processar_Retorno::~TF_Processar_Retorno() = default;

void TF_Processar_Retorno::B_ArquivoClick()
{
    // When no file comes back, the path already in the edit is kept.
    if (const auto arquivo = ChooseFile(QStringLiteral("Arquivo de retorno"), Edit2->text(),
                                        QStringLiteral("Arquivos de retorno (*.RET *.TXT);;Todos os arquivos (*)"),
                                        QStringLiteral("RET")))
        Edit2->setText(*arquivo);
}

void TF_Processar_Retorno::B_LeClick()
{
    // The trim serves the test only, so a path of blanks counts as missing while the text in the
    // edit stays as typed.
    if (Edit2->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Atenção! Informe o arquivo de retorno."), mtWarning, {mbOK});
        return;
    }
    // Calling an empty std::function would throw, so a form without a reader answers with a
    // message instead.
    if (!OnLe) {
        MessageDlg(QStringLiteral("A leitura deste retorno não está disponível."), mtInformation, {mbOK});
        return;
    }
    OnLe(*this);
}

}  // namespace zelva

// Before a reading: the bank of the generic CNAB 240 reader, no file yet.
ZELVA_SCREEN(TF_Processar_Retorno,
             {.caption = "Processar Arquivo Retorno",
              .openedBy = "Financeiro > Remessas e Retornos > Processar retorno; lida por ex_processar_retorno_<banco>"},
             [] {
    // OnLe is not set here, so a form opened from this registration needs it assigned before the
    // read button can read anything.
    auto form = std::make_unique<zelva::TF_Processar_Retorno>();
    form->edtBanco->setText(QStringLiteral("cnab240"));
    return form;
})
