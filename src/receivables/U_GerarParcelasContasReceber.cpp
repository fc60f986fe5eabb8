/*
 * Builds the dialog that writes further installments of a receivable title and runs the generation
 * itself. Prepara fills the labels and defaults from the editor's current title. B_OKClick then
 * reads the count, saves pending edits and, for each installment, draws a key, works out the
 * number and due date, checks for a duplicate and inserts a copy of the source row. Dialog and
 * editor share the query Editor.Lista.Q_Titulo_Receber, whose current row is the source, so
 * Prepara has to run again when that row changes or the labels would show the former title.
 */
#include "receivables/U_GerarParcelasContasReceber.h"

#include <cmath>

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/Application.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

TF_GerarParcelasContasReceber* F_GerarParcelasContasReceber = nullptr;

namespace {

// Strict reading for both number fields: outer blanks are dropped, so " 3 " gives 3, while an
// empty text, "3,5" or a value beyond the range of int throws EConvertError quoting the text as
// typed.
int inteiro(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um número inteiro válido"));
    return n;
}

// The installment number of a title: its number with "/" read as "-" and
// "-" as the company's separator; what lies between the first separator
// and the second (or the end) is the installment, what lies before it the
// prefix.
const char* const kSqlParcela =
    "/*PRG #6085*/\n"
    "SELECT SUBSTR(X.NUMERO_TITULO, 1, X.INICIO - 2) PREFIXO,\n"
    "       CASE WHEN X.FIM >= X.INICIO THEN SUBSTR(X.FORMATADO, X.FIM + 2) END SUFIXO,\n"
    "       NVL(TRIM(CASE WHEN X.FIM < X.INICIO THEN SUBSTR(X.FORMATADO, X.INICIO, 100)\n"
    "                     ELSE SUBSTR(X.FORMATADO, X.INICIO, X.FIM - X.INICIO + 1) END), '1') PARCELA\n"
    "  FROM (SELECT T.NUMERO_TITULO, F.FORMATADO, INSTR(F.FORMATADO, F.SEPARADOR) + 1 INICIO,\n"
    "               INSTR(F.FORMATADO, F.SEPARADOR, 1, 2) - 1 FIM\n"
    "          FROM ZELVA_FIN.TITULO_RECEBER T,\n"
    "               (SELECT T2.SEQUENCIAL_TITULO_RECEBER, P.SEPARADOR_SUFIXO_PARCELA SEPARADOR,\n"
    "                       REPLACE(REPLACE(T2.NUMERO_TITULO, '/', '-'), '-', P.SEPARADOR_SUFIXO_PARCELA) FORMATADO\n"
    "                  FROM ZELVA_FIN.TITULO_RECEBER T2, ZELVA_FIN.PARAMETROS P\n"
    "                 WHERE P.CODIGO_EMPRESA(+) = T2.CODIGO_EMPRESA) F\n"
    "         WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL\n"
    "           AND F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) X";

// The columns an installment takes from its title. The settlement, the
// bank's number and the approval start afresh: an installment is open.
const char* const kColunasCopiadas =
    "SEQUENCIAL_COBRANCA, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPENHO, CODIGO_CLIENTE, "
    "SEQUENCIAL_ESPECIE_TITULO, CODIGO_REPRESENTANTE, CODIGO_EMPRESA, SEQUENCIAL_TITULO_ANTERIOR, SEQUENCIAL_BORDERO, "
    "DATA_EMISSAO, VALOR, MULTA, MORA_DIARIA, DESCONTO, DATA_DESCONTO, ORIGEM, JUSTIFICATIVA, COMISSAO, "
    "TERMO_RESPONSABILIDADE, USUARIO_REABERTURA, DATA_REABERTURA, DATA_COMISSAO, ABATIMENTO, DESPESAS, NUMERO_COBRANCA, "
    "NUMERO_RECNO_LEGADO, SEQUENCIAL_AD, CODIGO_INDICE, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, BANCO_CORRESPONDENTE, "
    "OBSERVACAO, DATA_LUCRO_PERDA, CODIGO_INDICE_LUCRO_PERDA, VALOR_LUCRO_PERDA, ID_CONTRATO, ID_ESPECIE_COBRANCA, "
    "CODIGO_EMPRESA_LOCAL, CODIGO_CLIENTE_EMITENTE, CODIGO_OBJETO_CUSTO";

}  // namespace

// Members are initialised in the order the header declares them, so AdrockRadioGroup1 has to stay
// declared before the two radio buttons that take it as parent. Sharing that parent is also what
// makes the buttons exclude each other.
TF_GerarParcelasContasReceber::TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe& editor, QWidget* parent)
    : TF_Single_Form(parent),
      Editor(editor),
      Edit1(new QLineEdit(this)),
      AdrockRadioGroup1(new QGroupBox(QStringLiteral("Prazo"), this)),
      RadioFixo(new QRadioButton(QStringLiteral("Fixo"), AdrockRadioGroup1)),
      RadioProjecao(new QRadioButton(QStringLiteral("Projeção Dias"), AdrockRadioGroup1)),
      Edit2(new QLineEdit(QStringLiteral("30"), this)),
      Label3(new QLabel(this)),
      Label4(new QLabel(QStringLiteral("Valor Parcela"), this)),
      Label7(new QLabel(this)),
      Label5(new QLabel(QStringLiteral("Valor Total Parcela"), this)),
      Label8(new QLabel(this)),
      Label6(new QLabel(QStringLiteral("Valor Contrato"), this)),
      DBText1(new QLabel(this)),
      B_OK(criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QStringLiteral("Grava e fecha a tela"), QSize(60, 26), B_Sair)),
      Q_Parcela(QStringLiteral("Data_Base"))
{
    setObjectName(QStringLiteral("F_GerarParcelasContasReceber"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Receber"));
    setDesignSize(QSize(360, 230));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    AdrockRadioGroup1->setObjectName(QStringLiteral("AdrockRadioGroup1"));
    auto* prazo = new QHBoxLayout(AdrockRadioGroup1);
    prazo->addWidget(RadioFixo);
    prazo->addWidget(RadioProjecao);
    auto* campos = new QFormLayout;
    campos->setContentsMargins(10, 8, 10, 8);
    campos->addRow(QStringLiteral("Parcelas"), Edit1);
    campos->addRow(AdrockRadioGroup1);
    auto* vencimento = new QHBoxLayout;
    vencimento->addWidget(Edit2);
    vencimento->addWidget(Label3);
    campos->addRow(QStringLiteral("Dias / Vencimento"), vencimento);
    campos->addRow(Label4, Label7);
    campos->addRow(Label5, Label8);
    campos->addRow(Label6, DBText1);
    // The cast relies on the base form having installed a QVBoxLayout; another kind of layout
    // there would need a change here.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    Q_Parcela.Owner = this;
    Q_Parcela.SQL.SetText(QString::fromLatin1(kSqlParcela));

    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ConnectHandler(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    ConnectHandler(RadioFixo, &QRadioButton::clicked, this, [this] { AdrockRadioGroup1Click(); });
    ConnectHandler(RadioProjecao, &QRadioButton::clicked, this, [this] { AdrockRadioGroup1Click(); });
    SetPrazo(1);
}

void TF_GerarParcelasContasReceber::Prepara()
{
    const TField* original = Editor.AdrockDBDateTimeEdit2->Field();
    // An original due date that is missing or null leaves the label blank.
    Label3->setText(original && !original->IsNull() ? DateToStr(original->AsDateTime()) : QString());
    Label7->setText(FormatNumberMask(Editor.Lista.Q_Titulo_Receber.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                                     QStringLiteral("##,###,##0.00")));
    Edit1->setText(QStringLiteral("1"));
    for (QLabel* rotulo : {Label5, Label8, Label6, DBText1})
        rotulo->hide();
    SetPrazo(1);
    FormShow();
}

// Zero stands for no key drawn yet. Prepara calls this too, so the key of an earlier run is not
// mistaken for a result of the next one.
void TF_GerarParcelasContasReceber::FormShow() { v_new_sequencial = 0; }

void TF_GerarParcelasContasReceber::SetPrazo(int itemIndex)
{
    (itemIndex == 0 ? RadioFixo : RadioProjecao)->setChecked(true);
    // setChecked does not emit clicked, the one signal connected, so the handler is called by
    // hand; otherwise a choice made in code would not switch the fields.
    AdrockRadioGroup1Click();
}

// Label3 and Edit2 share one form row and exactly one of them is shown: the date for "Fixo", the
// day count for "Projeção Dias".
void TF_GerarParcelasContasReceber::AdrockRadioGroup1Click()
{
    const bool fixo = RadioFixo->isChecked();
    Label3->setVisible(fixo);
    Edit2->setVisible(!fixo);
}

// This refuses only an empty count. Text that is not a number gets past it and is caught by
// inteiro once OK is pressed.
void TF_GerarParcelasContasReceber::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, {mbOK});
        Edit1->setFocus();
        Abort();
    }
    Label4->show();
}

void TF_GerarParcelasContasReceber::B_OKClick()
{
    // Read before the question, so a count that is not a number raises its error before the user
    // is asked or anything is saved.
    const int parcelas = inteiro(Edit1->text());
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes)
        return;
    TQuery& lista = Editor.Lista.Q_Titulo_Receber;
    // The INSERT below copies the row from the table, not from the dataset, so a title still being
    // inserted or edited has to be saved first; otherwise the copies would miss its changes or
    // find no source row.
    if (lista.State() == dsInsert || lista.State() == dsEdit)
        Editor.Grava();
    // floor drops the time of day, so the due dates count in whole days.
    double vencimento = std::floor(Editor.AdrockDBDateTimeEdit3->Field()->AsDateTime());
    // Key and company are read once, after the save, so each copy comes from the same source title
    // and not from the installment written before it.
    const double origem = lista.FieldByName(QStringLiteral("CHAVE")).AsFloat();
    const QVariant empresa = lista.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    TDatabase& base = lista.Database();
    QString prefixo;
    int parcela = 0;
    for (int i = 0; i < parcelas; ++i) {
        // The projection adds up from pass to pass: from 10 January with 30 days, in a year of 365
        // days, three installments fall due on 9 February, 11 March and 10 April. With "Fixo" the
        // date stays as read. A day count that is not a number throws on the first pass, before an
        // installment is written.
        if (RadioProjecao->isChecked())
            vencimento += inteiro(Edit2->text());
        v_new_sequencial = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_RECEBER"));
        // Only the first pass asks the database where the numbering stands; later passes keep the
        // prefix and count up.
        if (i == 0) {
            Q_Parcela.Close();
            Q_Parcela.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(origem);
            Q_Parcela.Open();
            // With "-" as separator, 1234/2 is read as 1234-2: INICIO is 6 and FIM is -1, so
            // PREFIXO is the first 4 characters, 1234, and PARCELA is 2. The new installments are
            // then numbered from 3.
            prefixo = Q_Parcela.FieldByName(QStringLiteral("PREFIXO")).AsString();
            bool numerica = false;
            const int lida = Q_Parcela.FieldByName(QStringLiteral("PARCELA")).AsString().toInt(&numerica);
            // An installment part that is not a whole number cannot be continued, so the count
            // starts at 1.
            parcela = numerica ? lida + 1 : 1;
        } else {
            ++parcela;
        }
        v_numero_titulo = FormataNumeroTituloReceber(prefixo, QString(), QString(), parcela, empresa.toDouble());

        // Company, species, emission date and customer are taken from the source row O because the
        // copy will carry the same ones. NVL turns a missing customer into -1 on both sides, since
        // NULL = NULL is not true in SQL and two titles without a customer would never match.
        TQuery existe(base);
        existe.SQL.SetText(QStringLiteral(
            "/*PRG #6085*/ SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.TITULO_RECEBER O\n"
            " WHERE O.SEQUENCIAL_TITULO_RECEBER = :ORIGEM AND T.NUMERO_TITULO = :NUMERO\n"
            "   AND T.CODIGO_EMPRESA = O.CODIGO_EMPRESA AND T.SEQUENCIAL_ESPECIE_TITULO = O.SEQUENCIAL_ESPECIE_TITULO\n"
            "   AND T.DATA_EMISSAO = O.DATA_EMISSAO AND NVL(T.CODIGO_CLIENTE, -1) = NVL(O.CODIGO_CLIENTE, -1)"));
        existe.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(origem);
        existe.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
        existe.Open();
        if (existe.Fields(0).AsInteger() > 0) {
            MessageDlg(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
                                      "data emissão, espécie e empresa!"),
                       mtWarning, {mbOK});
            return;
        }
        InsereClausulaIn(33, v_new_sequencial);
        try {
            // The transaction lives for one pass, so its Commit covers a single installment.
            TTransaction transacao(base);
            TQuery insere(base);
            const QString colunas = QString::fromLatin1(kColunasCopiadas);
            // The copied columns appear twice, as targets and as the select list, so each is
            // copied onto itself and a column added to kColunasCopiadas needs no change here. The
            // four columns given new values must stay out of that constant, because Oracle refuses
            // a column named twice in an INSERT. VENCIMENTO fills both the original and the
            // current due date.
            insere.SQL.SetText(QStringLiteral("/*PRG #6085*/ INSERT INTO ZELVA_FIN.TITULO_RECEBER\n"
                                              "  (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, ")
                               + colunas + QStringLiteral(")\nSELECT :NOVO, :NUMERO, :VENCIMENTO, :VENCIMENTO, ") + colunas
                               + QStringLiteral("\n  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :ORIGEM"));
            insere.ParamByName(QStringLiteral("NOVO")).SetAsFloat(v_new_sequencial);
            insere.ParamByName(QStringLiteral("NUMERO")).SetAsString(v_numero_titulo);
            insere.ParamByName(QStringLiteral("VENCIMENTO")).SetAsDateTime(vencimento);
            insere.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(origem);
            insere.ExecSQL();
            transacao.Commit();
        } catch (...) {
            // The key drawn has no row behind it after a failed insert, so it goes back to 0
            // before the error travels on and ends the run.
            v_new_sequencial = 0;
            throw;
        }
    }
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtWarning, {mbOK});
    Edit1->setFocus();
}

}  // namespace zelva

// On the editor's demo title, as its "Gerar Parcelas" button opens it. The editor
// (and the list it keeps) becomes the dialog's child, so it lives as long
// as the dialog does.
ZELVA_SCREEN(TF_GerarParcelasContasReceber,
             {.caption = "Gerar Parcelas Contas Receber", .openedBy = "TF_Titulo_Receber_Novo_Detalhe, Gerar Parcelas"}, [] {
                 std::unique_ptr<QDialog> editor =
                     zelva::ScreenRegistry::instance().build(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"));
                 // The casts depend on the registry building exactly this editor type under that
                 // name.
                 zelva::TF_GerarParcelasContasReceber* gerador =
                     static_cast<zelva::TF_Titulo_Receber_Novo_Detalhe&>(*editor).F_GerarParcelasContasReceber;
                 gerador->Prepara();
                 // The dialog is detached before the editor goes under it, so that neither becomes
                 // an ancestor of the other. The flags are passed along because setParent with the
                 // parent alone resets them, and both have to remain windows.
                 gerador->setParent(nullptr, gerador->windowFlags());
                 editor->setParent(gerador, editor->windowFlags());
                 // The Qt parent now owns the editor; keeping it in the unique_ptr as well would
                 // delete it at the end of this block.
                 editor.release();
                 return std::unique_ptr<QDialog>(gerador);
             })
