#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/QueryModel.h"

namespace zelva {

QString FormataTotalRodape(qint64 count)
{
    QString digitos = QString::number(count < 0 ? -count : count);
    for (int i = digitos.size() - 3; i > 0; i -= 3)
        digitos.insert(i, QLatin1Char('.'));
    return QStringLiteral("Total:") + (count < 0 ? QStringLiteral("-") : QString()) + digitos;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : QDialog(parent),
      Q_Inconsistencia(QStringLiteral("Data_Base")),
      DS_Inconsistencia(nullptr),
      cxGrid1(new QTableView(this)),
      cxGrid1Total(new QLabel(this)),
      ToolBar1(new QToolBar(this)),
      B_Imprime(new QToolButton(this))
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowTitle(QStringLiteral("Inconsistências Contábeis"));
    resize(760, 420);

    Q_Inconsistencia.Owner = this;
    // Each session sees the rows its own posting recorded.
    Q_Inconsistencia.SQL.Add(QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) descricao"));
    Q_Inconsistencia.SQL.Add(QStringLiteral("  from ZELVA_fis.inconsistencia_contabilizacao i"));
    Q_Inconsistencia.SQL.Add(QStringLiteral(" where i.usuario = user"));
    Q_Inconsistencia.SQL.Add(QStringLiteral(" order by data, especie"));
    DS_Inconsistencia = new TQueryModel(Q_Inconsistencia,
                                        {{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                                         {QStringLiteral("DATA"), QStringLiteral("Data")},
                                         {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
                                         {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
                                         {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}},
                                        this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    B_Imprime->setObjectName(QStringLiteral("B_Imprime"));
    B_Imprime->setText(QStringLiteral("&Imprime"));
    B_Imprime->setToolTip(QStringLiteral("Imprimir o relatório"));
    ToolBar1->addWidget(B_Imprime);

    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setModel(DS_Inconsistencia);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1Total->setObjectName(QStringLiteral("cxGrid1Total"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ToolBar1);
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(cxGrid1Total);

    ConnectHandler(B_Imprime, &QToolButton::clicked, this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    FormCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate()
{
    sEmpresaContabil = PegaNomeEmpresa(PegaEmpresa());
    const QString hoje = DateToStr(PegaDataServidor());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow() { AtualizaGrid(); }

void TF_ProcessarContabilizacaoInconsistencia::AtualizaGrid()
{
    DS_Inconsistencia->refresh();
    cxGrid1Total->setText(FormataTotalRodape(Q_Inconsistencia.Active() ? Q_Inconsistencia.RecordCount() : 0));
}

// The printed list needs the report layer, which this version of the
// library does not carry yet.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    MessageBox(QStringLiteral("Atenção! A impressão do relatório de inconsistências contábeis ainda não está "
                              "disponível nesta versão da biblioteca."),
               QString::fromUtf8(kCaptionOpcaoNaoDisponivel), MB_OK | MB_ICONINFORMATION);
}

}  // namespace zelva
