/*
 * Opens the settlement screen already filtered to one customer's open titles, for a goods return.
 * The click handler gives the screen its mode and its query, fills the filters, locks them and
 * then shows it modally.
 */
#include "receivables/U_DevolucaoMercadoriaAssistente.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "platform/core/DateTime.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

namespace zelva {

TF_DevolucaoMercadoriaAssistente* F_DevolucaoMercadoriaAssistente = nullptr;

QString TF_DevolucaoMercadoriaAssistente::SqlTitulosDevolucao()
{
    // Each DECODE turns a 0 parameter into a comparison of the column with itself, so that filter
    // drops out. With :MES = 3 only titles due in March pass, whatever the year; with :MES = 0 the
    // month is compared with itself.
    return QStringLiteral(
        "SELECT V.*, ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,\n"
        "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,\n"
        "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO\n"
        "  FROM ZELVA_FIN.V_TITULO_RECEBER_ABERTO V\n"
        " WHERE V.CODIGO_EMPRESA = DECODE(:EMPRESA, 0, V.CODIGO_EMPRESA, :EMPRESA)\n"
        "   AND V.CODIGO_EMPRESA_LOCAL = DECODE(:LOCAL, 0, V.CODIGO_EMPRESA_LOCAL, :LOCAL)\n"
        "   AND ZELVA.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1\n"
        "   AND V.CODIGO_CLIENTE = :codigo\n"
        "   AND TO_NUMBER(TO_CHAR(V.DATA_VENCIMENTO, 'MM')) = DECODE(:MES, 0, TO_NUMBER(TO_CHAR(V.DATA_VENCIMENTO, 'MM')), :MES)\n"
        "/* Clausula ORDER BY */\n"
        " ORDER BY V.DATA_VENCIMENTO, V.SEQUENCIAL_TITULO_RECEBER");
}

void TF_DevolucaoMercadoriaAssistente::B_BaixaTituloClick(int cliente, bool integral)
{
    // The screen is local to this call, so each click starts from a fresh one and nothing set
    // below carries over.
    TF_Recebimento_Titulo tela;
    tela.devolucao = true;
    tela.devolucao_integral = integral;
    tela.sql_devolucao = SqlTitulosDevolucao();
    // Both company lists hold every company, 0 chosen.
    DefineSqlEmpresasPermitidas(tela.Q_Local);
    tela.Q_Local.Open();
    PreencheComboEmpresas(*tela.DBLookupComboBox1, tela.Q_Local);
    tela.DataBase->SetValue(Date());
    tela.ComboBox1->setCurrentIndex(TF_Recebimento_Titulo::Cliente);
    tela.ComboBox1Change();
    tela.Edit2->setText(QString::number(cliente));
    tela.Label_Cliente->setText(
        PegaValorConsulta(QStringLiteral("SELECT razao_social FROM zelva_fin.cliente WHERE codigo_cliente = :codigo"),
                          {{QStringLiteral("codigo"), cliente}})
            .toString());
    // The filters stay visible but cannot be edited, which keeps the screen on the customer passed
    // in.
    for (QWidget* w : std::initializer_list<QWidget*>{tela.DBLookupComboBox1, tela.DBLookupComboBox2, tela.DataBase,
                                                      tela.ComboBox1, tela.Edit2, tela.Edit_Mes, tela.b_cliente})
        w->setEnabled(false);
    // Called after the mode, query and filters are set, so the screen's own start-up code finds
    // them in place.
    tela.FormShow();
    ShowModal(tela);
}

}  // namespace zelva
