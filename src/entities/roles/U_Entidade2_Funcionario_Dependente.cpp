/*
 * Shows one dependant of an employee in a dialog, for viewing, editing or adding, and saves it to
 * ZELVA_RH.DEPENDENTE. The declaration kDependente holds the query, its write statements and the
 * controls, and the constructor builds the form from it and links the three code look-ups.
 * PreparaDetalhe or PreparaDetalheAltera then opens the query for an employee, and GravaDados
 * saves and tells the opener through AtualizaLista. RegraParentesco ties two date fields to the
 * relationship and is run from the insert handler, the data change handler and FormShow, so
 * controls and data agree however the record was reached. Nationality and civil status are typed
 * as codes but stored as ids, which the before-post handler resolves.
 */
#include "entities/roles/U_Entidade2_Funcionario_Dependente.h"

#include <QToolBar>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/EntidadeRegras.h"
#include "entities/roles/CampoPesquisa.h"
#include "entities/roles/FuncionarioRegras.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// clang-format off
const CampoPesquisa kNacionalidade{
    .coluna = "CODIGO_NACIONALIDADE",
    .pesquisa = "SELECT /*PRG #7576*/ DESCRICAO \"Descrição\", CODIGO_NACIONALIDADE \"Código\" FROM ZELVA_RH.NACIONALIDADE\n"
                " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
    .tabela = "ZELVA_RH.NACIONALIDADE", .descricao = "DESCRICAO", .chave = "CODIGO_NACIONALIDADE",
    .destino = "DESCRICAO_NACIONALIDADE"};
// As with nationality, the user works with a code while DEPENDENTE keeps an id.
// CODIGO_ESTADO_CIVIL and DESCRICAO_ESTADO_CIVIL come from the joined table and appear in neither
// the INSERT nor the UPDATE, so picking a value here changes the stored row through
// qryFuncDependenteBeforePost, which turns the code into ID_ESTADO_CIVIL.
const CampoPesquisa kEstadoCivil{
    .coluna = "CODIGO_ESTADO_CIVIL",
    .pesquisa = "SELECT /*PRG #7576*/ DESCRICAO \"Descrição\", CODIGO_ESTADO_CIVIL \"Código\" FROM ZELVA_RH.ESTADO_CIVIL\n"
                " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
    .tabela = "ZELVA_RH.ESTADO_CIVIL", .descricao = "DESCRICAO", .chave = "CODIGO_ESTADO_CIVIL",
    .destino = "DESCRICAO_ESTADO_CIVIL"};
// The state needs no id: UF itself is the column of DEPENDENTE and is written as it stands, which
// is why the before-post handler does not list it. The search also puts the code in the first
// column and the name in the second, the reverse of the two look-ups above, and sets resultado,
// which they leave at its default.
const CampoPesquisa kUf{
    .coluna = "UF",
    .pesquisa = "SELECT /*PRG #7576*/ UF \"UF\", NOME \"Nome\" FROM ZELVA_MAT.ESTADO WHERE NOME LIKE :WordSearch ORDER BY NOME",
    .resultado = 1,
    .tabela = "ZELVA_MAT.ESTADO", .descricao = "NOME", .chave = "UF", .destino = "NOME_ESTADO", .saidaSempre = true};

// A dependant whose nationality, civil status or state is missing, or no
// longer in its table, is still found: the look-ups are outer joins.
const forms::FormDeclaration kDependente{
    .datasets =
        {{.name = "qryFuncDependente",
          .sql = "SELECT /*PRG #7576*/ D.*, E.NOME NOME_ESTADO, N.CODIGO_NACIONALIDADE,\n"
                 "       N.DESCRICAO DESCRICAO_NACIONALIDADE, EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL\n"
                 "  FROM ZELVA_RH.DEPENDENTE D, ZELVA_RH.NACIONALIDADE N, ZELVA_RH.ESTADO_CIVIL EC, ZELVA_MAT.ESTADO E\n"
                 " WHERE N.ID_NACIONALIDADE (+) = D.ID_NACIONALIDADE\n"
                 "   AND EC.ID_ESTADO_CIVIL (+) = D.ID_ESTADO_CIVIL\n"
                 "   AND E.UF (+) = D.UF\n"
                 "   AND D.CODIGO_FUNCIONARIO = :codigo_funcionario\n"
                 "   AND D.ID_DEPENDENTE = :id_dependente",
          .params = "codigo_funcionario;id_dependente",
          .update = "usqlDependente",
          .insertSql = "INSERT /*PRG #7576*/ INTO ZELVA_RH.DEPENDENTE (ID_DEPENDENTE, CODIGO_FUNCIONARIO, ID_NACIONALIDADE,\n"
                       "       ID_ESTADO_CIVIL, NOME, CPF, DATA_NASCIMENTO, LOCAL_NASCIMENTO, DATA_ENTREGA_CERTIDAO,\n"
                       "       GRAU_PARENTESCO, DEPENDE_SALARIO_FAMILIA, DEPENDE_IMPOSTO_RENDA, DEPENDE_PLANO_SAUDE, CARTORIO,\n"
                       "       NUMERO_REGISTRO, NUMERO_LIVRO, NUMERO_FOLHA, SEXO, UF, DATA_FREQUENCIA_ESCOLAR,\n"
                       "       DATA_ULTIMA_VACINACAO)\n"
                       "VALUES (:ID_DEPENDENTE, :CODIGO_FUNCIONARIO, :ID_NACIONALIDADE, :ID_ESTADO_CIVIL, :NOME, :CPF,\n"
                       "       :DATA_NASCIMENTO, :LOCAL_NASCIMENTO, :DATA_ENTREGA_CERTIDAO, :GRAU_PARENTESCO,\n"
                       "       :DEPENDE_SALARIO_FAMILIA, :DEPENDE_IMPOSTO_RENDA, :DEPENDE_PLANO_SAUDE, :CARTORIO,\n"
                       "       :NUMERO_REGISTRO, :NUMERO_LIVRO, :NUMERO_FOLHA, :SEXO, :UF, :DATA_FREQUENCIA_ESCOLAR,\n"
                       "       :DATA_ULTIMA_VACINACAO)",
          .modifySql = "UPDATE /*PRG #7576*/ ZELVA_RH.DEPENDENTE\n"
                       "   SET ID_NACIONALIDADE = :ID_NACIONALIDADE, ID_ESTADO_CIVIL = :ID_ESTADO_CIVIL, NOME = :NOME,\n"
                       "       CPF = :CPF, DATA_NASCIMENTO = :DATA_NASCIMENTO, LOCAL_NASCIMENTO = :LOCAL_NASCIMENTO,\n"
                       "       DATA_ENTREGA_CERTIDAO = :DATA_ENTREGA_CERTIDAO, GRAU_PARENTESCO = :GRAU_PARENTESCO,\n"
                       "       DEPENDE_SALARIO_FAMILIA = :DEPENDE_SALARIO_FAMILIA, DEPENDE_IMPOSTO_RENDA = :DEPENDE_IMPOSTO_RENDA,\n"
                       "       DEPENDE_PLANO_SAUDE = :DEPENDE_PLANO_SAUDE, CARTORIO = :CARTORIO,\n"
                       "       NUMERO_REGISTRO = :NUMERO_REGISTRO, NUMERO_LIVRO = :NUMERO_LIVRO, NUMERO_FOLHA = :NUMERO_FOLHA,\n"
                       "       SEXO = :SEXO, UF = :UF, DATA_FREQUENCIA_ESCOLAR = :DATA_FREQUENCIA_ESCOLAR,\n"
                       "       DATA_ULTIMA_VACINACAO = :DATA_ULTIMA_VACINACAO\n"
                       " WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE",
          .deleteSql = "DELETE /*PRG #7576*/ FROM ZELVA_RH.DEPENDENTE WHERE ID_DEPENDENTE = :OLD_ID_DEPENDENTE",
          .cachedUpdates = true}},
    .dataSources = {{.name = "dsDependente", .dataset = "qryFuncDependente"}},
    .controls =
        {{.name = "pnlDados", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
         {.kind = Kind::Text, .parent = "pnlDados", .row = 0, .column = 1, .dataSource = "dsDependente", .field = "ID_DEPENDENTE", .caption = "Código", .width = 80},
         {.parent = "pnlDados", .row = 1, .column = 1, .dataSource = "dsDependente", .field = "NOME", .caption = "Nome", .width = 420, .charCase = ecUpperCase, .columnSpan = 3},
         {.name = "dbeNacionalidade", .parent = "pnlDados", .row = 2, .column = 1, .dataSource = "dsDependente", .field = "CODIGO_NACIONALIDADE", .caption = "Nacionalidade", .width = 50, .lookup = "btnNacionalidade", .charCase = ecUpperCase},
         {.name = "btnNacionalidade", .kind = Kind::LookupButton, .parent = "pnlDados", .row = 2, .column = 1},
         {.kind = Kind::Text, .parent = "pnlDados", .row = 2, .column = 1, .dataSource = "dsDependente", .field = "DESCRICAO_NACIONALIDADE", .width = 150},
         {.name = "dbeEstadoCivil", .parent = "pnlDados", .row = 2, .column = 3, .dataSource = "dsDependente", .field = "CODIGO_ESTADO_CIVIL", .caption = "Estado Civil", .width = 50, .lookup = "btnEstadoCivil", .charCase = ecUpperCase},
         {.name = "btnEstadoCivil", .kind = Kind::LookupButton, .parent = "pnlDados", .row = 2, .column = 3},
         {.kind = Kind::Text, .parent = "pnlDados", .row = 2, .column = 3, .dataSource = "dsDependente", .field = "DESCRICAO_ESTADO_CIVIL", .width = 130},
         {.kind = Kind::DateEdit, .parent = "pnlDados", .row = 3, .column = 1, .dataSource = "dsDependente", .field = "DATA_NASCIMENTO", .caption = "Nascimento", .width = 100},
         {.name = "dbeCpf", .kind = Kind::MaskEdit, .parent = "pnlDados", .row = 3, .column = 3, .dataSource = "dsDependente", .field = "CPF", .caption = "CPF", .width = 130, .charCase = ecUpperCase},
         {.parent = "pnlDados", .row = 4, .column = 1, .dataSource = "dsDependente", .field = "LOCAL_NASCIMENTO", .caption = "Local Nascimento", .width = 220, .charCase = ecUpperCase},
         {.name = "dbeUf", .parent = "pnlDados", .row = 4, .column = 3, .dataSource = "dsDependente", .field = "UF", .caption = "UF", .width = 40, .lookup = "btnUf", .charCase = ecUpperCase, .maxLength = 2},
         {.name = "btnUf", .kind = Kind::LookupButton, .parent = "pnlDados", .row = 4, .column = 3},
         {.kind = Kind::Text, .parent = "pnlDados", .row = 4, .column = 3, .dataSource = "dsDependente", .field = "NOME_ESTADO", .width = 140},
         {.name = "rgGrauParentesco", .kind = Kind::RadioGroup, .parent = "pnlDados", .row = 5, .column = 0, .dataSource = "dsDependente", .field = "GRAU_PARENTESCO", .caption = "Grau Parentesco", .items = "Filho(a);Pais;Irmã(o);Conjuge;Avós;Neto(a);Sobrinho(a);Sogro(a);Outros", .values = "1;2;3;4;5;6;7;8;9", .rowSpan = 6, .columnSpan = 2},
         {.parent = "pnlDados", .row = 5, .column = 3, .dataSource = "dsDependente", .field = "CARTORIO", .caption = "Cartório", .width = 220, .charCase = ecUpperCase},
         {.parent = "pnlDados", .row = 6, .column = 3, .dataSource = "dsDependente", .field = "NUMERO_REGISTRO", .caption = "Número Registro", .width = 120, .charCase = ecUpperCase},
         {.parent = "pnlDados", .row = 7, .column = 3, .dataSource = "dsDependente", .field = "NUMERO_LIVRO", .caption = "Número Livro", .width = 80, .charCase = ecUpperCase},
         {.parent = "pnlDados", .row = 8, .column = 3, .dataSource = "dsDependente", .field = "NUMERO_FOLHA", .caption = "Número Folha", .width = 80, .charCase = ecUpperCase},
         {.kind = Kind::DateEdit, .parent = "pnlDados", .row = 9, .column = 3, .dataSource = "dsDependente", .field = "DATA_ENTREGA_CERTIDAO", .caption = "Entrega Certidão", .width = 100},
         {.kind = Kind::RadioGroup, .parent = "pnlDados", .row = 11, .column = 0, .dataSource = "dsDependente", .field = "SEXO", .caption = "Sexo", .items = "Feminino;Masculino", .values = "F;M", .rowSpan = 3, .columnSpan = 2},
         {.kind = Kind::CheckBox, .parent = "pnlDados", .row = 11, .column = 3, .dataSource = "dsDependente", .field = "DEPENDE_SALARIO_FAMILIA", .caption = "Depende Salário Família", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "pnlDados", .row = 12, .column = 3, .dataSource = "dsDependente", .field = "DEPENDE_IMPOSTO_RENDA", .caption = "Depende Imposto Renda", .values = "1;0"},
         {.kind = Kind::CheckBox, .parent = "pnlDados", .row = 13, .column = 3, .dataSource = "dsDependente", .field = "DEPENDE_PLANO_SAUDE", .caption = "Depende Plano Saúde", .values = "1;0"},
         {.name = "dbeFrequenciaEscolar", .kind = Kind::DateEdit, .parent = "pnlDados", .row = 14, .column = 1, .dataSource = "dsDependente", .field = "DATA_FREQUENCIA_ESCOLAR", .caption = "Atestado Frequência Escolar em", .width = 100},
         {.name = "dbeUltimaVacinacao", .kind = Kind::DateEdit, .parent = "pnlDados", .row = 14, .column = 3, .dataSource = "dsDependente", .field = "DATA_ULTIMA_VACINACAO", .caption = "Última Vacinação", .width = 100}},
    .handlers = {{.control = "qryFuncDependente", .event = Event::AfterInsert, .handler = "qryFuncDependenteAfterInsert"},
                 {.control = "qryFuncDependente", .event = Event::BeforePost, .handler = "qryFuncDependenteBeforePost"}},
    // A dependant of the employee the dialog was opened for.
    .satellites = {{.dataset = "qryFuncDependente", .key = "ID_DEPENDENTE", .sequence = "ZELVA_RH.SQ_DEPENDENTE",
                    .masterKey = "CODIGO_FUNCIONARIO=codigo_funcionario"}},
};
// clang-format on

}  // namespace

// The constructor builds and wires the controls but opens no record. One of the two Prepara
// methods has to run before the form has data to show.
TF_Entidade2_Funcionario_Dependente::TF_Entidade2_Funcionario_Dependente(QWidget* parent)
    : TF_Entidade2_Funcionario_Registro("F_Entidade2_Funcionario_Dependente", QStringLiteral("Detalhes do Dependente"),
                                        parent)
{
    // Build has to come first, as the steps below use the control pointers and datasets bound
    // here. Each entry is matched by its name to the declaration, so renaming a member means
    // renaming the string in kDependente too, including the two handler names. Controls declared
    // without a name are not reached from code and need no member.
    forms::FormBuilder(kDependente)
        .Build(*this, {ZELVA_MEMBER(qryFuncDependente), ZELVA_MEMBER(pnlDados), ZELVA_MEMBER(usqlDependente),
                       ZELVA_MEMBER(dsDependente), ZELVA_MEMBER(dbeNacionalidade), ZELVA_MEMBER(btnNacionalidade),
                       ZELVA_MEMBER(dbeEstadoCivil), ZELVA_MEMBER(btnEstadoCivil), ZELVA_MEMBER(dbeUf),
                       ZELVA_MEMBER(btnUf), ZELVA_MEMBER(dbeCpf), ZELVA_MEMBER(rgGrauParentesco),
                       ZELVA_MEMBER(dbeFrequenciaEscolar), ZELVA_MEMBER(dbeUltimaVacinacao),
                       ZELVA_MEMBER(qryFuncDependenteAfterInsert), ZELVA_MEMBER(qryFuncDependenteBeforePost)});
    // Every change of the relationship, by a click or by code.
    dsDependente.OnDataChange = [this](TDataSource&, TField* campo) {
        // The field is tested for null before its name is read. The name test also stops a loop:
        // RegraParentesco clears two date fields, and those changes come back through this handler
        // under other names and are ignored.
        if (campo && campo->FieldName() == u"GRAU_PARENTESCO")
            RegraParentesco();
    };
    // Each link joins a typed code, its button and its description column, so that the three work
    // as one field of the query.
    LigaCampoPesquisa(qryFuncDependente, kNacionalidade, dbeNacionalidade, btnNacionalidade);
    LigaCampoPesquisa(qryFuncDependente, kEstadoCivil, dbeEstadoCivil, btnEstadoCivil);
    LigaCampoPesquisa(qryFuncDependente, kUf, dbeUf, btnUf);
    // The mask is read once, when the dialog is built; a changed setting shows in the next dialog
    // created.
    dbeCpf->SetEditMask(MascaraCpf());
    // The base class is given the query and data source that make up its record here.
    defineRegistro(qryFuncDependente, dsDependente);
    setDesignSize(QSize(760, 470));
}

// The CPF format comes from the MASCARA_CPF setting and is converted by MascaraEdicao to the form
// that the edit control takes.
QString TF_Entidade2_Funcionario_Dependente::MascaraCpf()
{
    return MascaraEdicao(PegaConfiguracao(QStringLiteral("MASCARA_CPF")).toString());
}

// Prepares the dialog for a new dependant. The second argument is not used. With Insere false the
// query is left open without entering insert, so nothing is added.
void TF_Entidade2_Funcionario_Dependente::PreparaDetalhe(int CFunc, int, bool Insere)
{
    m_funcionario = CFunc;
    // The id -1 is meant to match no row, giving an open, empty query to insert into. The employee
    // is still bound, because the declaration's masterKey pairs CODIGO_FUNCIONARIO with the
    // codigo_funcionario parameter.
    ReabreQuery(qryFuncDependente,
                {{QStringLiteral("codigo_funcionario"), CFunc}, {QStringLiteral("id_dependente"), -1}});
    // Insert fires qryFuncDependenteAfterInsert, which fills in the defaults, so the query must be
    // open with its parameters set by now.
    if (Insere)
        qryFuncDependente.Insert();
}

// Opens an existing dependant, for viewing when Edita is false. Both the employee and the
// dependant must match: an id belonging to another employee finds no row. The last argument is not
// used.
void TF_Entidade2_Funcionario_Dependente::PreparaDetalheAltera(int CFunc, int CDependente, bool Edita, int)
{
    m_funcionario = CFunc;
    ReabreQuery(qryFuncDependente,
                {{QStringLiteral("codigo_funcionario"), CFunc}, {QStringLiteral("id_dependente"), CDependente}});
    // If the dependant is not found, for example because it was deleted meanwhile, the query stays
    // empty and no edit is started.
    if (Edita && !qryFuncDependente.IsEmpty())
        qryFuncDependente.Edit();
}

// Brings the two date controls in line with the record as loaded, since opening a record need not
// report a change of GRAU_PARENTESCO by itself.
void TF_Entidade2_Funcionario_Dependente::FormShow() { RegraParentesco(); }

// Gives a new dependant a value for each choice control, so none starts undecided. The values must
// be among those declared for the controls: "1" is Filho(a) in the relationship group, 0 is the
// unticked value of the boxes, and "F" is Feminino.
void TF_Entidade2_Funcionario_Dependente::qryFuncDependenteAfterInsert(TQuery& q)
{
    q.FieldByName(QStringLiteral("GRAU_PARENTESCO")).SetAsString(QStringLiteral("1"));
    for (const char* c : {"DEPENDE_SALARIO_FAMILIA", "DEPENDE_IMPOSTO_RENDA", "DEPENDE_PLANO_SAUDE"})
        q.FieldByName(QString::fromLatin1(c)).SetAsInteger(0);
    q.FieldByName(QStringLiteral("SEXO")).SetAsString(QStringLiteral("F"));
    // Called directly so that the date controls are right for the default relationship without
    // depending on the change event.
    RegraParentesco();
}

// Allows the school attendance and vaccination dates only for the relationships DatasDeFilho
// accepts, and empties them for the others. Going from an accepted relationship to another and
// back in one edit therefore leaves both dates blank; they have to be typed again.
void TF_Entidade2_Funcionario_Dependente::RegraParentesco()
{
    // Without a row there is no relationship to judge, and the controls are left as they are.
    if (!qryFuncDependente.Active() || qryFuncDependente.IsEmpty())
        return;
    const bool filho = DatasDeFilho(qryFuncDependente.FieldByName(QStringLiteral("GRAU_PARENTESCO")).AsString());
    // Clearing writes to the record, so it is limited to editing. A record opened for viewing
    // keeps showing the dates it has, with the controls disabled.
    if (!filho && emEdicao()) {
        qryFuncDependente.FieldByName(QStringLiteral("DATA_FREQUENCIA_ESCOLAR")).Clear();
        qryFuncDependente.FieldByName(QStringLiteral("DATA_ULTIMA_VACINACAO")).Clear();
    }
    // Runs for both outcomes, so the controls are enabled again when the relationship changes
    // back.
    for (DateEdit* d : {dbeFrequenciaEscolar, dbeUltimaVacinacao}) {
        d->setEnabled(filho);
        HabilitaEdicaoControle(d, filho ? 1 : 0);
    }
}

// Turns the typed codes into the ids that the INSERT and UPDATE bind. It has to happen before the
// post, because the codes themselves are not stored.
void TF_Entidade2_Funcionario_Dependente::qryFuncDependenteBeforePost(TQuery& q)
{
    const struct {
        const char* chave;
        const char* codigo;
        const char* tabela;
    } chaves[] = {{"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "ZELVA_RH.NACIONALIDADE"},
                  {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "ZELVA_RH.ESTADO_CIVIL"}};
    // Another look-up stored by id needs one more row in the table above, with its id column, code
    // column and table, provided the query returns both columns.
    for (const auto& c : chaves) {
        const QString codigo = q.FieldByName(QString::fromLatin1(c.codigo)).AsString();
        // An empty code skips the search and gives a null id, so erasing the nationality code and
        // saving removes the nationality from the dependant. The outer joins of the query still
        // find such a row afterwards.
        const QVariant id = codigo.isEmpty()
                                ? QVariant()
                                : PegaValorCampo(QString::fromLatin1(c.tabela), QString::fromLatin1(c.chave),
                                                 QString::fromLatin1(c.codigo), QString(), codigo);
        TField& f = q.FieldByName(QString::fromLatin1(c.chave));
        // A null result, from an empty code or from the search, clears the id rather than keeping
        // the earlier one, which would no longer agree with the code on screen.
        if (id.isNull())
            f.Clear();
        else
            f.SetValue(id);
    }
}

// Saves first and notifies afterwards, so that the list reads the table with this dependant
// already written.
bool TF_Entidade2_Funcionario_Dependente::GravaDados()
{
    aplica("", QString());
    // The callback is optional. It receives the id of the saved dependant, with which the opener
    // can find its row again.
    if (AtualizaLista)
        AtualizaLista(qryFuncDependente.FieldByName(QStringLiteral("ID_DEPENDENTE")).AsInteger());
    return true;
}

}  // namespace zelva

// Registers the dialog with a function that builds it on a record already in the database, since
// it cannot show anything without an employee and a dependant.
ZELVA_SCREEN(TF_Entidade2_Funcionario_Dependente,
             {.caption = "Detalhes do Dependente", .openedBy = "a página \"Dependentes\" do funcionário"}, [] {
                 auto dialogo =
                     std::make_unique<zelva::NoDetalheDemonstracao<zelva::TF_Entidade2_Funcionario_Dependente>>(9001);
                 // Takes the highest employee code having dependants, then the lowest dependant id
                 // of that employee. With pairs (7, 3), (12, 8) and (12, 5) the dialog opens on
                 // employee 12, dependant 5. The second query depends on the first, so the two
                 // belong to the same employee.
                 const QVariant funcionario = zelva::PegaValorConsulta(
                     QStringLiteral("SELECT MAX(CODIGO_FUNCIONARIO) FROM ZELVA_RH.DEPENDENTE"));
                 const QVariant dependente = zelva::PegaValorConsulta(
                     QStringLiteral("SELECT MIN(ID_DEPENDENTE) FROM ZELVA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = :F"),
                     {{QStringLiteral("F"), funcionario}});
                 // On an empty table both values are null and toInt gives 0 for each; if no row
                 // matches, PreparaDetalheAltera leaves the form without a record and does not
                 // start editing.
                 dialogo->PreparaDetalheAltera(funcionario.toInt(), dependente.toInt(), true, -1);
                 return dialogo;
             })
