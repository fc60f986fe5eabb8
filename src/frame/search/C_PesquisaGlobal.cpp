/*
 * Lets the user pick a row from the caller's query, optionally narrowed by a word bound to its
 * :WordSearch parameter. EscolheNaPesquisa works on a dialog of its own, while PesquisaPorPalavra
 * reuses the shared F_PesquisaGlobal; both set the SQL, ResultField and WordSearch before calling
 * Open. Open prepares and shows the dialog, copies the chosen row into Results and closes the
 * query, so GetResults works afterwards without it. A click on a column title reorders through
 * OrdenaGrid, which accepts other grids as well.
 */
#include "frame/search/C_PesquisaGlobal.h"

#include <memory>

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "frame/forms/FormRules.h"
#include "frame/search/DemonstracaoPesquisa.h"
#include "frame/search/PesquisaSql.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

// Turns a null pointer into an exception, so callers receive a reference they need not test.
TF_PesquisaGlobal& PesquisaGlobalAberta()
{
    if (!F_PesquisaGlobal)
        throw Exception(QStringLiteral("a pesquisa F_PesquisaGlobal não existe: a biblioteca já foi encerrada"));
    return *F_PesquisaGlobal;
}

namespace {

QRadioButton* radio(const QString& name, const QString& caption, const QString& hint, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    return button;
}

}  // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent)
    : TF_PesquisaBase(QStringLiteral("F_PesquisaGlobal"), QStringLiteral("ToolBar1"), QStringLiteral("&Pesquisar"),
                      parent),
      B_Pesquisa(new QToolButton(Panel1)),
      Label1(new QLabel(QStringLiteral("Modo de Pesquisa:"), Panel1)),
      Word_Search(new QLineEdit(QStringLiteral("%"), Panel1)),
      RadioButton1(radio(QStringLiteral("RadioButton1"), QStringLiteral("Conteúdo"),
                         QStringLiteral("Considera o conteúdo do campo para executar a pesquisa"), Panel1)),
      RadioButton2(radio(QStringLiteral("RadioButton2"), QStringLiteral("Iniciado por"),
                         QStringLiteral("Considera o início do campo para executar a pesquisa"), Panel1)),
      RadioButton3(radio(QStringLiteral("RadioButton3"), QStringLiteral("Finalizado por"),
                         QStringLiteral("Considera o final do campo para executar a pesquisa"), Panel1)),
      PopupMenu2(new QMenu(this)),
      Pesquisar2(new QAction(QStringLiteral("&Localizar"), PopupMenu2))
{
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    B_Pesquisa->setText(QStringLiteral("&Pesquisar"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    RadioButton1->setChecked(true);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Pesquisar2->setObjectName(QStringLiteral("Pesquisar2"));
    Pesquisar2->setShortcuts(atalhosEnter());
    Pesquisar2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    PopupMenu2->addAction(Pesquisar2);
    // Added to the panel so that Enter searches while the focus is there; in the grid Enter
    // belongs to OK1.
    Panel1->addAction(Pesquisar2);
    Panel1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Panel1, &QWidget::customContextMenuRequested, PopupMenu2,
            [this](const QPoint& pos) { PopupMenu2->popup(Panel1->mapToGlobal(pos)); });

    auto* layout = new QHBoxLayout(Panel1);
    layout->addWidget(Word_Search, 1);
    layout->addWidget(B_Pesquisa);
    layout->addWidget(Label1);
    layout->addWidget(RadioButton1);
    layout->addWidget(RadioButton2);
    layout->addWidget(RadioButton3);

    DBGrid1->OnTitleClick = [this](TColumn& column) { DBGrid1TitleClick(column); };
    ConnectHandler(B_Pesquisa, &QToolButton::clicked, this, &TF_PesquisaGlobal::B_PesquisaClick);
    ConnectHandler(Pesquisar2, &QAction::triggered, this, &TF_PesquisaGlobal::Pesquisar2Click);
}

QVariant EscolheNaPesquisa(const QString& sql, int resultField, bool wordSearch,
                           const std::vector<std::pair<QString, QVariant>>& parametros)
{
    TF_PesquisaGlobal dialogo;
    // The text comes before the values because the parameters are looked up by the names it
    // contains. With wordSearch true it must also contain :WordSearch, which FormShow binds.
    dialogo.Query.SQL.SetText(sql);
    for (const auto& [nome, valor] : parametros)
        dialogo.Query.ParamByName(nome).SetValue(valor);
    dialogo.ResultField = resultField;
    dialogo.WordSearch = wordSearch;
    return dialogo.Open();
}

// The show handler runs here, before the dialog shows, so that a fault of
// the caller's SQL reaches the caller of Open.
QVariant TF_PesquisaGlobal::Open()
{
    QVariant result;
    try {
        // Inside the try, so the query is closed even when its first opening fails.
        FormShow();
        if (mostra(true)) {
            result = valorColuna(ResultField);
            // Results is replaced only after OK on an existing row; a cancelled search leaves its
            // former content.
            if (Query.Active() && !Query.IsEmpty()) {
                Results.assign(std::size_t(Query.FieldCount()), QVariant());
                for (int i = 0; i < Query.FieldCount(); ++i)
                    Results[std::size_t(i)] = Query.Fields(i).Value();
            }
        }
    } catch (...) {
        fechaQuery();
        throw;
    }
    fechaQuery();
    return result;
}

QVariant TF_PesquisaGlobal::GetResults(int index) const
{
    // With three columns stored, index 3 reads Results[2], while 0 and 4 throw. An empty Results
    // refuses every index.
    if (index < 1 || std::size_t(index) > Results.size())
        throw Exception(QStringLiteral("Coluna ") + QString::number(index) + QStringLiteral(" fora do resultado da pesquisa"));
    return Results[std::size_t(index - 1)];
}

void TF_PesquisaGlobal::ligaPalavra()
{
    // Whatever is neither of the first two modes counts as "Finalizado por", so RadioButton3 is
    // not read.
    const TModoPalavra modo = RadioButton1->isChecked()   ? TModoPalavra::Conteudo
                              : RadioButton2->isChecked() ? TModoPalavra::IniciadoPor
                                                          : TModoPalavra::FinalizadoPor;
    Query.ParamByName(QStringLiteral("WordSearch")).SetAsString(ValorPalavra(Word_Search->text(), modo));
}

void TF_PesquisaGlobal::B_PesquisaClick()
{
    // The word is bound before the reopening; the other way round the query would run on the
    // previous word.
    ligaPalavra();
    abreQuery();
}

void TF_PesquisaGlobal::Pesquisar2Click()
{
    B_PesquisaClick();
    // With the focus in the grid, the next Enter chooses a row instead of searching again.
    DBGrid1->setFocus();
}

void TF_PesquisaGlobal::DBGrid1TitleClick(TColumn& Column) { OrdenaGrid(*DBGrid1, Column); }

void TF_PesquisaGlobal::FormShow()
{
    Pesquisar1->setEnabled(WordSearch);
    // Cleared before ligaPalavra, so a reused dialog opens on an empty word and not on the last
    // one typed.
    Word_Search->clear();
    if (WordSearch) {
        Panel1->show();
        Word_Search->setFocus();
        ligaPalavra();
    } else {
        Panel1->hide();
    }
    // Runs in both modes: without the word search the grid simply shows the caller's query.
    abreQuery();
}

// Orders a grid by the clicked column by rewriting its query's text and reopening it. A grid
// without a data set is left alone.
void OrdenaGrid(TDBGrid& Grid, TColumn& Column)
{
    TQuery* query = Grid.DataSet();
    if (!query)
        return;
    const Ampulheta ampulheta;
    // Kept so that the former text can be restored if the new one does not open.
    const QString antigo = query->SQL.Text();
    const QString novo = TextoOrdenaGrid(antigo, Column.FieldName);
    // The parameters keep their values across the new text: the query keeps
    // the value of every name that stays in it.
    query->Close();
    query->SQL.Clear();
    query->SQL.Add(novo);
    // EAbort passes on without a message. Another std::exception is reported, the old text is put
    // back and reopened, and Abort() ends the action. Should that second Open fail, its own
    // exception leaves instead.
    try {
        query->Open();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Erro no filtro!"), mtError, {mbOK});
        query->Close();
        query->SQL.SetText(antigo);
        query->Open();
        Abort();
    }
}

QVariant PesquisaPorPalavra(const QString& sql, int resultField, const QString& legenda)
{
    // This dialog outlives the call, so its query is closed and its text replaced before each
    // search. The given SQL must contain :WordSearch, since WordSearch is set to true.
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(sql);
    pesquisa.ResultField = resultField;
    pesquisa.WordSearch = true;
    // An empty legenda leaves the window title as it stands.
    if (!legenda.isEmpty())
        pesquisa.setWindowTitle(legenda);
    return pesquisa.Open();
}

}  // namespace zelva

// The word search by content over the demo banks' names.
ZELVA_SCREEN(TF_PesquisaGlobal, {.caption = "Pesquisa ", .openedBy = "as telas que pesquisam (F_PesquisaGlobal)"}, [] {
    auto form = std::make_unique<zelva::TF_PesquisaGlobal>();
    form->Query.SQL.Add(QString::fromLatin1(zelva::kSqlDemonstracaoBancos));
    // The parameter has to carry exactly the name that ligaPalavra binds.
    form->Query.SQL.Add(QStringLiteral(" WHERE UPPER(NOME_BANCO) LIKE :WordSearch ORDER BY CODIGO_BANCO"));
    form->WordSearch = true;
    // Called directly so that the form is returned with its word bound and its query open.
    form->FormShow();
    return form;
})
