/*
 * Searches purchase requests by period, material, request range and company, then previews or
 * prints a report of the rows the user selects. The search button checks the dates, turns the
 * boxes into query parameters and opens Q_Solicitacao; an empty box becomes a value that leaves
 * its filter open. The grid's selection is then turned into request keys, which are all the report
 * receives from this screen. A search must come before a selection, and a selection before a
 * report. Leaving the material or company box refreshes only the name beside it, so the grid keeps
 * the last result until the next search.
 */
#include "purchasing/orders/U_Historico_Consumo_Compras.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/report/ReportPages.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/orders/U_Rel_Historico_Consumo_Compras.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kHistorico{
    .name = "F_Historico_Consumo_Compras",
    .caption = "Consulta e Impressão de Solicitações de Compra",
    .datasets = {{.name = "Q_Solicitacao",
                  .sql = "SELECT /*PRG#1938*/ S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.CODIGO_EMPRESA, S.CODIGO_MATERIAL,\n"
                         "       SUBSTR(M.NOME, 1, 40) MATERIAL, S.DATA,\n"
                         "       TO_NUMBER(S.ANO_SOLICITACAO || S.NUMERO_SOLICITACAO) SEQUENCIAL_SOLICITACAO\n"
                         "  FROM ZELVA_MAT.SOLICITACAO_COMPRA S, ZELVA_MAT.MATERIAL M\n"
                         " WHERE M.CODIGO_MATERIAL = S.CODIGO_MATERIAL\n"
                         "   AND TRUNC(S.DATA) BETWEEN :data_inicial AND :data_final\n"
                         "   AND S.CODIGO_MATERIAL = DECODE(:material, 0, S.CODIGO_MATERIAL, :material)\n"
                         "   AND (S.ANO_SOLICITACAO > :ano_inicial\n"
                         "        OR (S.ANO_SOLICITACAO = :ano_inicial AND S.NUMERO_SOLICITACAO >= :numero_inicial))\n"
                         "   AND (S.ANO_SOLICITACAO < :ano_final\n"
                         "        OR (S.ANO_SOLICITACAO = :ano_final AND S.NUMERO_SOLICITACAO <= :numero_final))\n"
                         "   AND S.CODIGO_EMPRESA = DECODE(:codigo_empresa, 0, S.CODIGO_EMPRESA, :codigo_empresa)\n"
                         "   AND ZELVA.PERMISSAO_EMPRESA(S.CODIGO_EMPRESA) = 1\n"
                         " ORDER BY S.CODIGO_EMPRESA, S.ANO_SOLICITACAO, S.NUMERO_SOLICITACAO, S.CODIGO_MATERIAL, M.NOME, S.DATA",
                  .params = "data_inicial;data_final;material;ano_inicial;numero_inicial;ano_final;numero_final;"
                            "codigo_empresa"}},
    .dataSources = {{.name = "DS_Solicitacao", .dataset = "Q_Solicitacao"}},
    .controls = {
        {.name = "DateEdit1", .kind = Kind::DateEdit, .row = 0, .caption = "Período", .width = 120},
        {.kind = Kind::Label, .row = 0, .column = 1, .caption = "a"},
        {.name = "DateEdit2", .kind = Kind::DateEdit, .row = 0, .column = 2, .width = 120},
        {.name = "Edit1", .row = 1, .caption = "Material", .width = 80, .lookup = "b_material"},
        {.name = "b_material", .kind = Kind::LookupButton, .row = 1, .column = 1},
        {.name = "Label4", .kind = Kind::Label, .row = 1, .column = 2, .caption = "< Todos >"},
        {.name = "Edit_Ano_Sol_Inicial", .row = 2, .caption = "Solicitação", .width = 50},
        {.kind = Kind::Label, .row = 2, .column = 1, .caption = "/"},
        {.name = "Edit_Numero_Sol_Inicial", .row = 2, .column = 2, .width = 80},
        {.kind = Kind::Label, .row = 2, .column = 3, .caption = "a"},
        {.name = "Edit_Ano_Sol_Final", .row = 2, .column = 4, .width = 50},
        {.kind = Kind::Label, .row = 2, .column = 5, .caption = "/"},
        {.name = "Edit_Numero_Sol_Final", .row = 2, .column = 6, .width = 80},
        {.name = "Edit2", .row = 3, .caption = "Empresa", .width = 60, .lookup = "b_Empresa"},
        {.name = "b_Empresa", .kind = Kind::LookupButton, .row = 3, .column = 1},
        {.name = "Label8", .kind = Kind::Label, .row = 3, .column = 2, .caption = "< Todas >"},
        {.name = "SpeedButton2", .kind = Kind::Button, .row = 4, .caption = "&Pesquisar"},
        {.name = "Button1", .kind = Kind::Button, .row = 4, .column = 1, .caption = "Selecionar tudo ..."},
        {.name = "DBGrid1", .kind = Kind::Grid, .row = 5, .dataSource = "DS_Solicitacao",
         .readOnly = forms::ReadOnlyRule::Always}},
    .columns = {{.grid = "DBGrid1", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60},
                {.grid = "DBGrid1", .field = "ANO_SOLICITACAO", .caption = "Ano Sol.", .width = 60},
                {.grid = "DBGrid1", .field = "NUMERO_SOLICITACAO", .caption = "Nº Sol.", .width = 70},
                {.grid = "DBGrid1", .field = "CODIGO_MATERIAL", .caption = "Material", .width = 70},
                {.grid = "DBGrid1", .field = "MATERIAL", .caption = "Descrição", .width = 260},
                {.grid = "DBGrid1", .field = "DATA", .caption = "Data", .width = 80, .format = "dd/mm/yyyy"}},
    .handlers = {{.control = "SpeedButton2", .event = Event::Click, .handler = "SpeedButton2Click"},
                 {.control = "Button1", .event = Event::Click, .handler = "Button1Click"},
                 {.control = "b_material", .event = Event::Click, .handler = "b_materialClick"},
                 {.control = "b_Empresa", .event = Event::Click, .handler = "b_EmpresaClick"}},
};
// clang-format on

// A whole number typed in a box; empty is `vazio`. What is not a number is
// refused as the framework's conversion does.
qint64 inteiro(const QLineEdit* edit, qint64 vazio)
{
    // Spaces around the number are dropped first, so a box with nothing but spaces counts as empty
    // and gives the caller's default.
    const QString texto = edit->text().trimmed();
    if (texto.isEmpty())
        return vazio;
    // The flag is needed because a failed conversion returns 0, which the search would take for
    // \"no filter\". It also fails for digits too long for 64 bits, which the validator of the
    // range boxes lets through.
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um valor inteiro válido"));
    return valor;
}

}  // namespace

TF_Historico_Consumo_Compras::TF_Historico_Consumo_Compras(QWidget* parent) : TF_Print_Form(parent)
{
    forms::FormBuilder(kHistorico)
        .Build(*this, {ZELVA_MEMBER(Q_Solicitacao),
                       ZELVA_MEMBER(DS_Solicitacao),
                       ZELVA_MEMBER(DateEdit1),
                       ZELVA_MEMBER(DateEdit2),
                       ZELVA_MEMBER(Edit1),
                       ZELVA_MEMBER(b_material),
                       ZELVA_MEMBER(Label4),
                       ZELVA_MEMBER(Edit_Ano_Sol_Inicial),
                       ZELVA_MEMBER(Edit_Numero_Sol_Inicial),
                       ZELVA_MEMBER(Edit_Ano_Sol_Final),
                       ZELVA_MEMBER(Edit_Numero_Sol_Final),
                       ZELVA_MEMBER(Edit2),
                       ZELVA_MEMBER(b_Empresa),
                       ZELVA_MEMBER(Label8),
                       ZELVA_MEMBER(SpeedButton2),
                       ZELVA_MEMBER(Button1),
                       ZELVA_MEMBER(DBGrid1),
                       ZELVA_MEMBER(SpeedButton2Click),
                       ZELVA_MEMBER(Button1Click),
                       ZELVA_MEMBER(b_materialClick),
                       ZELVA_MEMBER(b_EmpresaClick)});
    // One validator serves the four range boxes and belongs to the form, which frees it. It admits
    // digits only, so no sign, and also the empty text that leaves a limit open. The material and
    // company boxes have none; there a wrong text is refused by inteiro when the search runs.
    const auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (QLineEdit* e : {Edit_Ano_Sol_Inicial, Edit_Numero_Sol_Inicial, Edit_Ano_Sol_Final, Edit_Numero_Sol_Final})
        e->setValidator(digitos);
    // QLineEdit sends editingFinished on Enter or when the focus leaves the box, not when the code
    // sets the text. Whoever calls setText on these two boxes therefore has to call the matching
    // Exit method as well.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { Edit2Exit(); });
    // In this mode a click adds or removes a row without any key held down. Whole rows have to be
    // selected, because the reading of the choice asks isRowSelected, which is false for a row
    // with only some of its cells selected.
    DBGrid1->setSelectionMode(QAbstractItemView::MultiSelection);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Stays off until the first search has opened the query; from then on it remains enabled, even
    // after a search that finds nothing.
    Button1->setEnabled(false);
    setDesignSize(QSize(720, 520));
}

// Every check and conversion comes before the query is closed, so a missing date or a wrong number
// leaves the previous result in the grid.
void TF_Historico_Consumo_Compras::SpeedButton2Click()
{
    // Both dates are needed, since the query has no open form for the period. Abort has to leave
    // the method here: the next test reads both values without asking again.
    if (DateEdit1->IsNull() || DateEdit2->IsNull()) {
        MessageDlg(QStringLiteral("Data Inicial ou Data Final não pode ser nula !"), mtError, {mbOK});
        DateEdit1->setFocus();
        Abort();
    }
    // Equal dates pass and search a single day. The query cuts the time off the request's date, so
    // one made at 15:00 on the last day is still inside the period.
    if (*DateEdit2->Value() < *DateEdit1->Value()) {
        MessageDlg(QStringLiteral("Data Inicial não pode ser maior que Data Final !"), mtError, {mbOK});
        DateEdit1->setFocus();
        Abort();
    }
    // For material and company, 0 means all: the query's DECODE then compares the column with
    // itself. With 9001 it compares the column with 9001 and keeps only that material.
    const qint64 material = inteiro(Edit1, 0);
    const qint64 empresa = inteiro(Edit2, 0);
    // A range is compared year first, then number: 2023/10 lies between
    // 2023/5 and 2024/1.
    const qint64 anoInicial = inteiro(Edit_Ano_Sol_Inicial, 0);
    // A number counts only together with its year. With the year empty and 5 typed here, the start
    // is 0/5, and every request of a later year passes whatever its number.
    const qint64 numeroInicial = inteiro(Edit_Numero_Sol_Inicial, 0);
    // Typing 2024 as both years and no numbers gives 2024/0 to 2024/9999999999, which is the whole
    // of that year.
    const qint64 anoFinal = inteiro(Edit_Ano_Sol_Final, 9999);
    // The default does not fit in 32 bits, hence the LL and the 64-bit variables.
    const qint64 numeroFinal = inteiro(Edit_Numero_Sol_Final, 9999999999LL);
    Q_Solicitacao.Close();
    Q_Solicitacao.ParamByName(QStringLiteral("data_inicial")).SetAsDateTime(*DateEdit1->Value());
    Q_Solicitacao.ParamByName(QStringLiteral("data_final")).SetAsDateTime(*DateEdit2->Value());
    // The numbers travel as double, which holds whole numbers exactly up to 2^53, about 9 * 10^15.
    // The largest default, 9999999999, lies far below that; a longer number typed by hand could be
    // rounded.
    Q_Solicitacao.ParamByName(QStringLiteral("material")).SetAsFloat(double(material));
    Q_Solicitacao.ParamByName(QStringLiteral("ano_inicial")).SetAsFloat(double(anoInicial));
    Q_Solicitacao.ParamByName(QStringLiteral("numero_inicial")).SetAsFloat(double(numeroInicial));
    Q_Solicitacao.ParamByName(QStringLiteral("ano_final")).SetAsFloat(double(anoFinal));
    Q_Solicitacao.ParamByName(QStringLiteral("numero_final")).SetAsFloat(double(numeroFinal));
    Q_Solicitacao.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(double(empresa));
    Q_Solicitacao.Open();
    Button1->setEnabled(true);
}

void TF_Historico_Consumo_Compras::Button1Click()
{
    // Only an open query has rows to select; the call does nothing before the first search.
    if (Q_Solicitacao.Active())
        DBGrid1->selectAll();
}

// Returns the keys of the selected rows in the order of the grid, or an empty list when nothing
// was searched or chosen. A key is the year followed by the number, so request 81 of 2026 gives
// 202681. Repeated keys are not removed: two selected rows with the same year and number give the
// same key twice.
std::vector<qint64> TF_Historico_Consumo_Compras::SolicitacoesEscolhidas() const
{
    std::vector<qint64> chaves;
    if (!Q_Solicitacao.Active())
        return chaves;
    // The const is taken off only to call TQuery's reading methods; nothing in the dataset is
    // changed here.
    auto& q = const_cast<TQuery&>(Q_Solicitacao);
    // The column's position is looked up once, before the loop, as it is the same for every row.
    const int coluna = q.FieldByName(QStringLiteral("SEQUENCIAL_SOLICITACAO")).Index();
    const QItemSelectionModel* selecao = DBGrid1->selectionModel();
    // Row n of the grid is taken to be row n of the query. Should the grid ever show its rows in
    // another order than the query's, the keys would belong to the wrong requests.
    for (int linha = 0; linha < q.RecordCount(); ++linha)
        if (selecao->isRowSelected(linha, QModelIndex()))
            chaves.push_back(q.RowValue(linha, coluna).toLongLong());
    return chaves;
}

void TF_Historico_Consumo_Compras::Imprime_Relatorio(QObject* Sender)
{
    // One method serves both commands: the print button prints, and any other sender gets the
    // preview.
    const bool imprime = Sender == B_Imprime;
    QPrinter impressora(QPrinter::HighResolution);
    // The print dialog comes before the selection is looked at, so cancelling it ends the command
    // without any message. A preview skips the dialog.
    if (imprime) {
        QPrintDialog dialogo(&impressora, this);
        dialogo.setObjectName(QStringLiteral("PrintDialog1"));
        if (ShowModal(dialogo) != mrOk)
            return;
    }
    // The selection is read now, at the moment of the command, so rows changed after the search
    // count as they stand.
    const std::vector<qint64> chaves = SolicitacoesEscolhidas();
    if (chaves.empty()) {
        MessageDlg(QStringLiteral("É necessário selecionar as solicitações !"), mtError, {mbOK});
        DBGrid1->setFocus();
        Abort();
    }
    // The report form has this screen as parent but lives on the stack; it is destroyed at the end
    // of the method, before the parent could try to delete it.
    TF_Rel_Historico_Consumo_Compras relatorio(this);
    PreparedReport paginas = relatorio.PreparaSolicitacoes(chaves);
    if (!imprime) {
        TF_Preview visualizacao(this);
        // The pages are moved into the preview and must not be used afterwards, hence the return.
        // The preview is a local object too, so it exists only until Execute comes back.
        visualizacao.Execute(std::move(paginas));
        return;
    }
    // The name is given before printing starts, as it identifies the job in the system's print
    // queue.
    impressora.setDocName(QStringLiteral("Solicitação de Compras"));
    PrintReportPages(paginas, impressora);
}

void TF_Historico_Consumo_Compras::b_materialClick()
{
    Edit1->setFocus();
    // The last argument goes with the place of the code in the select list: 2 here, where the name
    // comes first, and 1 in the company search, where the code does. Reordering the columns means
    // changing it too.
    const QVariant codigo =
        PesquisaPorPalavra(QStringLiteral("SELECT SUBSTR(NOME, 1, 60) \"Material\", CODIGO_MATERIAL \"Código\"\n"
                                          "  FROM ZELVA_MAT.MATERIAL WHERE NOME LIKE :WordSearch ORDER BY NOME"),
                           2);
    // A null answer means nothing was chosen, and the box keeps what it had.
    if (codigo.isNull())
        return;
    Edit1->setText(codigo.toString());
    // Setting the text sends no editingFinished, so the name beside the box is refreshed by hand.
    Edit1Exit();
}

void TF_Historico_Consumo_Compras::Edit1Exit()
{
    // An empty box shows the same \"all\" that the search will apply to it. Otherwise the name is
    // looked up by the code and cut at 60 characters, the length the search list uses as well.
    const QString codigo = Edit1->text().trimmed();
    Label4->setText(codigo.isEmpty() ? QStringLiteral("< Todos >")
                                     : PegaValorCampo(QStringLiteral("ZELVA_MAT.MATERIAL"), QStringLiteral("NOME"),
                                                      QStringLiteral("CODIGO_MATERIAL"), QString(), codigo)
                                           .toString()
                                           .left(60));
}

void TF_Historico_Consumo_Compras::b_EmpresaClick()
{
    Edit2->setFocus();
    // The list offers only companies for which PERMISSAO_EMPRESA gives 1. The request query
    // repeats that test, so the code of another company, typed by hand, finds no requests.
    const QVariant codigo = PesquisaPorPalavra(
        QStringLiteral(
            "SELECT CODIGO_EMPRESA \"Codigo Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA\n"
            " WHERE RAZAO_SOCIAL LIKE :WordSearch AND ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
            " ORDER BY RAZAO_SOCIAL"),
        1);
    if (codigo.isNull())
        return;
    Edit2->setText(codigo.toString());
    Edit2Exit();
}

// Works as Edit1Exit does for the material, with the company's name left at its full length.
void TF_Historico_Consumo_Compras::Edit2Exit()
{
    const QString codigo = Edit2->text().trimmed();
    Label8->setText(codigo.isEmpty()
                        ? QStringLiteral("< Todas >")
                        : PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_EMPRESA"), QString(), codigo)
                              .toString());
}

}  // namespace zelva

// The requests of material 9001 in company 1 from July to December 2026.
ZELVA_SCREEN(TF_Historico_Consumo_Compras,
             {.caption = "Consulta e Impressão de Solicitações de Compra",
              .openedBy = "Últimas &Compras da aprovação de compra (TF_Aprovar_Compra_Detalhes_Novo)"},
             [] {
                 auto historico = std::make_unique<zelva::TF_Historico_Consumo_Compras>();
                 // FormShow runs before the boxes are filled, so the values set below are the ones
                 // the search reads.
                 historico->FormShow();
                 // Both dates are required; without them the search would stop with its message.
                 historico->DateEdit1->SetValue(zelva::EncodeDate(2026, 7, 1));
                 historico->DateEdit2->SetValue(zelva::EncodeDate(2026, 12, 31));
                 historico->Edit1->setText(QStringLiteral("9001"));
                 historico->Edit1Exit();
                 historico->Edit2->setText(QStringLiteral("1"));
                 historico->Edit2Exit();
                 // The search has to come before the selection, which does nothing while the query
                 // is closed. The screen then opens with every row found already selected.
                 historico->SpeedButton2Click();
                 historico->Button1Click();
                 return historico;
             })
