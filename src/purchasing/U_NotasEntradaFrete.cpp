/*
 * Runs a small dialog that ties one row of the freight link list to a goods note. The user gives a
 * supplier, typed or picked from a search, and a note number; leaving the supplier edit fills in
 * the name, and the save turns supplier and number into the stored note's key before handing over
 * to the base dialog. Link rows and note header come in by reference, so both must outlive the
 * dialog. The last part opens the same dialog on its own, over queries made for it.
 */
#include "purchasing/U_NotasEntradaFrete.h"

#include <memory>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaFreteSql.h"

namespace zelva {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kFrete{
    .name = "F_NotasEntradaFrete",
    .caption = "Rateio de Frete",
    .controls = {
        {.name = "DBEdit1", .row = 0, .dataSource = "DS_Frete_Nota", .field = "CODIGO_FORNECEDOR", .caption = "Fornecedor",
         .width = 70, .lookup = "b_fornecedor"},
        {.name = "b_fornecedor", .kind = Kind::LookupButton, .row = 0, .column = 1},
        {.name = "DBText1", .kind = Kind::Text, .row = 0, .column = 2, .dataSource = "DS_Frete_Nota", .field = "RAZAO_SOCIAL"},
        {.name = "DBEdit2", .row = 1, .dataSource = "DS_Frete_Nota", .field = "NOTA_ENTRADA", .caption = "Nota Entrada",
         .width = 90}},
    .handlers = {{.control = "b_fornecedor", .event = Event::Click, .handler = "b_fornecedorClick"},
                 {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"}},
};
// clang-format on

}  // namespace

TF_NotasEntradaFrete::TF_NotasEntradaFrete(TDataSource& DS_Frete_Nota, TQuery& Q_Nota_Entrada, QWidget* parent)
    : TF_DetailGrid2(parent), m_fretes(DS_Frete_Nota), m_nota(Q_Nota_Entrada)
{
    // The builder does not create the data source named in the declaration: Outside ties that name
    // to the caller's own, so the edits work directly on the caller's current link.
    forms::FormBuilder(kFrete)
        .Outside("DS_Frete_Nota", DS_Frete_Nota)
        .Build(*this, {ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(b_fornecedor), ZELVA_MEMBER(DBText1), ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(b_fornecedorClick), ZELVA_MEMBER(DBEdit1Exit)});
    // The dialog edits the one link it was opened for, so both B_Novo and Novo1 are hidden; hiding
    // just one would leave the other on show.
    mostraBotao(B_Novo, false);
    Novo1->setVisible(false);
    setDesignSize(QSize(480, 140));
}

void TF_NotasEntradaFrete::FormShow()
{
    // Set ahead of the base FormShow, so it is already in place when the base code runs.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

void TF_NotasEntradaFrete::b_fornecedorClick()
{
    DBEdit1->setFocus();
    const QVariant escolhido = PesquisaGlobal2Aberta().Open(
        QStringLiteral("SELECT /*PRG#6775*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_FORNECEDOR \"Código\", CGC \"CGC\",\n"
                       "       NOME_FANTASIA \"Fantasia\"\n"
                       "  FROM ZELVA_MAT.FORNECEDOR"),
        2, 1, 1, pgWordSearch);
    TQuery* frete = m_fretes.DataSet();
    if (escolhido.isNull() || !frete)
        return;
    // A field takes a value only while its row is in edit or insert. A browsed row is therefore
    // put in edit first; one already being edited or inserted keeps its state.
    if (frete->State() == dsBrowse)
        frete->Edit();
    frete->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(escolhido);
    // Setting the field from code does not make the user leave the edit, so the exit handler is
    // called by hand to bring the name in line with the new code.
    DBEdit1Exit(DBEdit1);
}

void TF_NotasEntradaFrete::DBEdit1Exit(QObject*)
{
    TQuery* frete = m_fretes.DataSet();
    // In browse there is no change to follow up, so merely tabbing through the edit neither
    // queries the supplier table nor writes to a row that is not in edit.
    if (!frete || frete->State() == dsBrowse)
        return;
    const QVariant nome = PegaValorCampo(QStringLiteral("ZELVA_MAT.FORNECEDOR"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                                         frete->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsString());
    // A null lookup result becomes an empty text here, so the name of the supplier entered before
    // does not stay beside the new code.
    frete->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetAsString(nome.toString());
}

// Reads the number and supplier from the link's fields, not from the edits, and then writes to the
// same row. The caller must have put the row in edit and moved the typed text into the fields, as
// B_GravaClick does.
void TF_NotasEntradaFrete::ObtemSequencialNota()
{
    TQuery& frete = *m_fretes.DataSet();
    TField& numero = frete.FieldByName(QStringLiteral("NOTA_ENTRADA"));
    // The number is compared as an integer, and TO_NUMBER does the same to the stored column, so
    // leading zeros do not matter: a stored 000123 is found for 123.
    const int nota = numero.AsInteger();
    const TField& fornecedor = frete.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"));
    // Of several notes of that number and supplier (other series) the first
    // stored is linked, as a lone match is.
    const QVariant sequencial =
        PegaValorConsulta(QStringLiteral("SELECT /*PRG#6775*/ SEQUENCIAL_NOTA_ENTRADA FROM ZELVA_MAT.NOTA_ENTRADA\n"
                                         " WHERE TO_NUMBER(NOTA_ENTRADA) = :NOTA AND CODIGO_FORNECEDOR = :FORNECEDOR\n"
                                         "   AND CODIGO_EMPRESA = :EMPRESA\n"
                                         " ORDER BY SEQUENCIAL_NOTA_ENTRADA"),
                          {{QStringLiteral("NOTA"), nota},
                           {QStringLiteral("FORNECEDOR"), fornecedor.Value()},
                           {QStringLiteral("EMPRESA"), m_nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    if (sequencial.isNull())
        Recusa(QStringLiteral("Nenhuma nota de entrada %1 do fornecedor %2 nesta empresa! Verifique.")
                   .arg(nota)
                   .arg(fornecedor.AsString()),
               mtError, DBEdit2);
    frete.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencial);
}

void TF_NotasEntradaFrete::B_GravaClick()
{
    ExecutaOnExit();
    TQuery* frete = m_fretes.DataSet();
    // The key is written at each save, even when the user changed nothing, so a link still in
    // browse has to be put in edit before ObtemSequencialNota runs.
    if (frete && frete->State() == dsBrowse)
        frete->Edit();
    // The save can start while the cursor is still in the number edit. UpdateRecord moves its text
    // into the field, which the key search reads next; the base save comes last so that it works
    // on a link with its key resolved.
    DBEdit2->UpdateRecord();
    ObtemSequencialNota();
    TF_DetailGrid2::B_GravaClick();
}

}  // namespace zelva

namespace zelva {
namespace {

// The dialog on the first link of a freight note, with the note header and
// the link list it works on made for it.
struct DadosFrete {
    // Members are destroyed in reverse order: the data source goes before the queries, and the
    // update object before the query it was prepared with. Keep that order when adding members.
    TQuery nota{QStringLiteral("Data_Base")};
    TQuery fretes{QStringLiteral("Data_Base")};
    TUpdateSQL atualiza;
    TDataSource fonte;
};
// The data first among the bases, so it outlives the dialog's controls.
class FreteDemonstracao final : private std::unique_ptr<DadosFrete>, public TF_NotasEntradaFrete {
public:
    // Bases are built in the order listed, so the pointer is already filled when the dialog's
    // constructor takes the data source and note query through it.
    explicit FreteDemonstracao(std::unique_ptr<DadosFrete> dados)
        : std::unique_ptr<DadosFrete>(std::move(dados)), TF_NotasEntradaFrete((*this)->fonte, (*this)->nota)
    {}
};

}  // namespace
}  // namespace zelva

// A freight note's first link (the key: the freight note's
// SEQUENCIAL_NOTA_ENTRADA).
ZELVA_SCREEN(
    TF_NotasEntradaFrete,
    {.caption = "Rateio de Frete",
     .openedBy = "Modifica da aba de frete do detalhe da nota de entrada (TF_NotasEntradaDetalhe)",
     .record = "o SEQUENCIAL_NOTA_ENTRADA da nota de frete; sem ele, a nota 6002 da demonstração"},
    [](const QString& registro) {
        // Without a key the screen opens on note 6002. A given key must be a whole number: 6100
        // passes, while 12a leaves numero false and ends in the exception.
        bool numero = false;
        const qint64 nota = registro.isEmpty() ? 6002 : registro.toLongLong(&numero);
        if (!registro.isEmpty() && !numero)
            throw zelva::Exception(
                QStringLiteral("\"%1\" não é o SEQUENCIAL_NOTA_ENTRADA de uma nota de frete.").arg(registro));
        auto dados = std::make_unique<zelva::DadosFrete>();
        // The company is read because ObtemSequencialNota limits its search to the company of this
        // note.
        dados->nota.SQL.SetText(
            QStringLiteral("SELECT SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA FROM ZELVA_MAT.NOTA_ENTRADA\n"
                           " WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
        dados->nota.ParamByName(QStringLiteral("NOTA")).SetAsFloat(static_cast<double>(nota));
        dados->nota.Open();
        // The list is prepared before its parameter is set, and opened before the dialog is built
        // on it.
        zelva::PreparaFretesNota(dados->fretes, dados->atualiza);
        dados->fretes.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_FRETE")).SetAsFloat(static_cast<double>(nota));
        dados->fretes.Open();
        dados->fonte.SetDataSet(&dados->fretes);
        return std::make_unique<zelva::FreteDemonstracao>(std::move(dados));
    })
