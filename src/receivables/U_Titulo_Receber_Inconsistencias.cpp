/*
 * Lists, read-only, the messages stored for one receivable title. The constructor fixes the
 * statement and a grid with a single message column; FormShow() then settles which title to show,
 * binds its key and opens the query. The key comes from the current row of the title list when
 * that list is open and has rows, and otherwise from SequencialTitulo. The screen registration at
 * the end relies on that second path.
 */
#include "receivables/U_Titulo_Receber_Inconsistencias.h"

#include <QHeaderView>
#include <QLayout>

#include "frame/forms/FormRules.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace zelva {

TF_Titulo_Receber_Inconsistencias::TF_Titulo_Receber_Inconsistencias(QWidget* parent)
    : TCF_DetailGrid7(parent), DS_Inconsistencias(&Q_Inconsistencias), cxGrid1DBTableView1(new TDBGrid(this))
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Inconsistencias"));
    setWindowTitle(QStringLiteral("Detalhes Inconsistência"));
    setDesignSize(QSize(640, 320));
    mostraBotao(B_Novo, false);
    mostraBotao(B_Grava, false);
    Q_Inconsistencias.CachedUpdates = true;
    // The key parameter stays unbound here; FormShow() gives it a value just before each open.
    // Ordering by the ID, which is drawn from a sequence when a problem is logged, gives the
    // messages in logging order.
    Q_Inconsistencias.SQL.SetText(QStringLiteral(
        "SELECT ID_TITULO_RECEB_INCONSISTENCIA, SEQUENCIAL_TITULO_RECEBER, MENSAGEM\n"
        "  FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA\n"
        " WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
        " ORDER BY ID_TITULO_RECEB_INCONSISTENCIA"));
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetDataSource(&DS_Inconsistencias);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("MENSAGEM"), QStringLiteral("Inconsistência"), 600);
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1DBTableView1->setTextElideMode(Qt::ElideRight);
    cxGrid1DBTableView1->setAlternatingRowColors(true);
    QPalette cores = cxGrid1DBTableView1->palette();
    cores.setColor(QPalette::Base, Qt::white);
    cores.setColor(QPalette::AlternateBase, QColor(241, 240, 237));
    cxGrid1DBTableView1->setPalette(cores);
    layout()->addWidget(cxGrid1DBTableView1);
}

void TF_Titulo_Receber_Inconsistencias::FormShow()
{
    Q_Inconsistencias.Close();
    // The null test has to come first, since this window can run without the list. A closed or
    // empty list has no current row to read, so SequencialTitulo then keeps what the caller put
    // there, or its initial 0.
    if (F_Titulo_Receber_Novo && F_Titulo_Receber_Novo->Q_Titulo_Receber.Active()
        && !F_Titulo_Receber_Novo->Q_Titulo_Receber.IsEmpty())
        SequencialTitulo =
            F_Titulo_Receber_Novo->Q_Titulo_Receber.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
    Q_Inconsistencias.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetAsFloat(SequencialTitulo);
    Q_Inconsistencias.Open();
}

}  // namespace zelva

// The three problems of the demo's title 8204, as its last boleto run
// logged them.
ZELVA_SCREEN(TF_Titulo_Receber_Inconsistencias,
             {.caption = "Detalhes Inconsistência", .openedBy = "lista de títulos a receber, coluna \"Gerado\""},
             [] {
                 auto tela = std::make_unique<zelva::TF_Titulo_Receber_Inconsistencias>();
                 // Set before FormShow(), which binds it at once. With a title list open on a row,
                 // that row's key would replace 8204.
                 tela->SequencialTitulo = 8204;
                 tela->FormShow();
                 return tela;
             })
