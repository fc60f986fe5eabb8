// The role panel of the entity detail: which roles the entity has and
// which the user may register, opening and deleting a role, and the copies
// of the common data kept in the role tables.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "entities/registry/TiposEntidadeSql.h"
#include "entities/registry/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/registry/RelacionamentoEntidade.h"
#include "entities/roles/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "entities/roles/U_Entidade2_Papeis.h"
#include "entities/roles/U_Entidade2_Pecuarista.h"
#include "frame/DatabaseRoutines.h"
#include "platform/database/Database.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"

namespace zelva {

namespace {

// A role dataset: its rows of the entity, written back through its update
// object (the copies on save and the role delete).
void defineDetalhe(TQuery& q, TUpdateSQL& upd, TDataSource& entidade, QObject* owner, const QStringList& select,
                   const QString& modifica, const QString& insere, const QString& exclui)
{
    // Sets up one role dataset and its update object as a pair. The dataset keeps the address of
    // the update object, so upd must live as long as q. The select lines are joined in the order
    // given, so a continuation line has to bring its own leading space or keyword.
    q.Owner = owner;
    for (const QString& linha : select)
        q.SQL.Add(linha);
    upd.ModifySQL.Add(modifica);
    upd.InsertSQL.Add(insere);
    upd.DeleteSQL.Add(exclui);
    // Edits and deletes stay in memory until ApplyUpdates, which runs the statement of the update
    // object that matches each change. CopiaDadosPapeis and bbDelTipoEntidadeClick both depend on
    // this.
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    // The entity dataset is the master: the :ID_ENTIDADE of each role query is filled from its
    // current row.
    q.SetDataSource(&entidade);
}

// Builds the SET list of an UPDATE. {"UF", "CEP"} gives "UF = :UF, CEP = :CEP", so each name must
// be both a column of the table and a field of the dataset. A pair whose two names differ has to
// be written out by the caller.
QString atribuicoes(const QStringList& colunas)
{
    QStringList a;
    for (const QString& c : colunas)
        a << c + QStringLiteral(" = :") + c;
    return a.join(QStringLiteral(", "));
}

// Columns and values are paired by position alone, so both lists need the same length and order.
// The values go in as SQL text, which lets a caller pass a parameter or an expression.
QString insercao(const QString& tabela, const QStringList& colunas, const QStringList& valores)
{
    return QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
           + QStringLiteral(") VALUES (") + valores.join(QStringLiteral(", ")) + u')';
}

// Turns names into parameters in the same order: {"UF", "CEP"} gives {":UF", ":CEP"}. The
// unchanged order is what keeps them in line with the column list of an INSERT.
QStringList parametros(const QStringList& colunas)
{
    QStringList p;
    for (const QString& c : colunas)
        p << u':' + c;
    return p;
}

// The client columns that carry the same name in the table and in the dataset. The UPDATE, the
// INSERT columns and the INSERT values are all built from this list, so a name added here reaches
// the three at once. The trade name is spelled with a Z here and with an S for the supplier and
// the agent; the copy on save uses the same spellings.
const QStringList kCopiaCliente = {
    QStringLiteral("TIPO_PESSOA"), QStringLiteral("INSCRICAO_ESTADUAL"),
    QStringLiteral("NOME_FANTAZIA"), QStringLiteral("CEP"),  QStringLiteral("ENDERECO"),
    QStringLiteral("NUMERO"),      QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"),
    QStringLiteral("UF"),          QStringLiteral("CAIXA_POSTAL"), QStringLiteral("E_MAIL"),
    QStringLiteral("FONE"),        QStringLiteral("FAX"),    QStringLiteral("CODIGO_CIDADE")};

}  // namespace

// Gives each role query its SQL. It has to run before AtivaQueriesTipos opens them and before
// IdTipoPapel reads the setup query. A statement that is only an SQL comment marks a change this
// panel does not write for that role, because the role's own registration does it.
void TF_Entidade2_Detalhe::defineConsultasPapeis()
{
    Q_Parametro_Setup.Owner = this;
    DefineConsultaTiposEntidade(Q_Parametro_Setup, false);
    // The second row holds only the outsourced worker's type: it is the one
    // read when the codes of the other roles are 0.
    QStringList zeros;
    // A union matches columns by position and takes their names from its first SELECT. The order
    // of Papeis() must therefore agree with the columns DefineConsultaTiposEntidade puts in the
    // first part. The aliases written here only help the reader.
    for (const TPapelInfo& p : Papeis())
        zeros << (p.papel == TPapel::Terceiro ? QStringLiteral("T.ID_TIPO_ENTIDADE \"Terceiro\"")
                                              : QStringLiteral("0 \"") + QString::fromLatin1(p.coluna) + u'"');
    Q_Parametro_Setup.SQL.Add(QStringLiteral("UNION ALL"));
    Q_Parametro_Setup.SQL.Add(QStringLiteral("SELECT ") + zeros.join(QStringLiteral(", ")));
    Q_Parametro_Setup.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.TIPO_ENTIDADE T WHERE T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO"));

    // The replace acts on the joined parameter list alone, not on the column list before it. A
    // client without a state registration is thus inserted with '0', and one without a credit
    // limit with 0. The UPDATE has no such defaults, so it writes an empty registration as it is.
    // The OLD_ prefix binds the value a field had before the edit, which still finds the row if
    // the field was changed.
    defineDetalhe(qryCliente, updCliente, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ * FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                   QStringLiteral(" ORDER BY RAZAO_SOCIAL")},
                  QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET NOME = :RAZAO_SOCIAL, CNPJ_CPF = :CGC, ") + atribuicoes(kCopiaCliente)
                      + QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"),
                  QStringLiteral("INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, NOME, CNPJ_CPF, ")
                      + kCopiaCliente.join(QStringLiteral(", ")) + QStringLiteral(", LIMITE_CREDITO) VALUES (:CODIGO_CLIENTE, ")
                      + QStringLiteral(":ID_ENTIDADE, :RAZAO_SOCIAL, :CGC, ")
                      + parametros(kCopiaCliente).join(QStringLiteral(", "))
                            .replace(QStringLiteral(":INSCRICAO_ESTADUAL"), QStringLiteral("NVL(:INSCRICAO_ESTADUAL, '0')"))
                      + QStringLiteral(", NVL(:LIMITE_CREDITO, 0))"),
                  QStringLiteral("DELETE FROM ZELVA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    // These names are used for the SELECT, the UPDATE and both halves of the INSERT.
    const QStringList fornecedor = {QStringLiteral("UF"),       QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"),
                                    QStringLiteral("ENDERECO"), QStringLiteral("NUMERO"),       QStringLiteral("BAIRRO"),
                                    QStringLiteral("CIDADE"),   QStringLiteral("CEP"),          QStringLiteral("INSCRICAO_ESTADUAL"),
                                    QStringLiteral("FONE"),     QStringLiteral("FAX"),          QStringLiteral("CAIXA_POSTAL"),
                                    QStringLiteral("TIPO_PESSOA")};
    // In the INSERT the two extra lists around the shared one must keep the same order on both
    // sides, since CNPJ_CPF takes :CGC and EMAIL takes :E_MAIL purely by their place.
    defineDetalhe(qryFornecedor, updFornecedor, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ ID_ENTIDADE, CODIGO_FORNECEDOR, ") + fornecedor.join(QStringLiteral(", "))
                       + QStringLiteral(", CGC, E_MAIL"),
                   QStringLiteral("  FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE")},
                  QStringLiteral("UPDATE ZELVA_MAT.FORNECEDOR SET ") + atribuicoes(fornecedor)
                      + QStringLiteral(", CNPJ_CPF = :CGC, EMAIL = :E_MAIL WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"),
                  insercao(QStringLiteral("ZELVA_MAT.FORNECEDOR"),
                           QStringList{QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR")} + fornecedor
                               + QStringList{QStringLiteral("CNPJ_CPF"), QStringLiteral("EMAIL")},
                           parametros(QStringList{QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_FORNECEDOR")} + fornecedor
                                      + QStringList{QStringLiteral("CGC"), QStringLiteral("E_MAIL")})),
                  QStringLiteral("DELETE FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    // Employees and outsourced workers share one table and differ only in TIPO. The filter is
    // needed in the SELECT and in the DELETE: without it each role would show the other's rows,
    // and deleting one role would remove both.
    for (auto [q, upd, tipo] : {std::tuple{&qryFuncionario, &updFuncionario, "PR"}, std::tuple{&qryTerceiro, &updTerceiro, "TR"}}) {
        const QString doTipo = QStringLiteral(" AND TIPO = '") + QString::fromLatin1(tipo) + u'\'';
        // An entity may have several rows here, so the UPDATE goes by CODIGO_FUNCIONARIO, while
        // the DELETE takes the rows of the entity that are not dismissed and leaves the dismissed
        // ones as they are. Oracle sorts nulls first in a descending order, so the row still in
        // force, if there is one, comes before the dismissed ones. With dismissals of null, 2020
        // and 2015, First() lands on the null one. rbTipoEntidadeClick looks only at that first
        // row.
        defineDetalhe(
            *q, *upd, dsEntidade, this,
            {QStringLiteral("SELECT /*PRG#4370*/ CODIGO_FUNCIONARIO, ID_ENTIDADE, NOME, DATA_NASCIMENTO, DATA_DEMISSAO,"
                            " SITUACAO"),
             QStringLiteral("  FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE") + doTipo,
             QStringLiteral(" ORDER BY DATA_DEMISSAO DESC")},
            QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO")
                + QStringLiteral(" WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"),
            QStringLiteral("/* a linha do funcionário é do seu próprio cadastro */"),
            QStringLiteral("DELETE FROM ZELVA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE") + doTipo
                + QStringLiteral(" AND DATA_DEMISSAO IS NULL"));
    }

    // The dataset reads the link between entity and type, so the link alone makes the entity a
    // rancher. Its DELETE goes to a different table, PECUARISTA; the link row itself is removed by
    // a separate statement in bbDelTipoEntidadeClick.
    defineDetalhe(qryPecuarista, updPecuarista, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE"),
                   QStringLiteral("  FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE"),
                   QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")},
                  QStringLiteral("/* o pecuarista é o próprio relacionamento */"),
                  QStringLiteral("/* o pecuarista é o próprio relacionamento */"),
                  QStringLiteral("DELETE FROM ZELVA_PEC.PECUARISTA WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    // The agent's table has its own names for the document, the registration and the mobile phone,
    // so the copy on save fills it field by field instead of using the address block shared by
    // client and supplier.
    const QStringList representante = {
        QStringLiteral("TIPO_PESSOA"), QStringLiteral("CGC_CPF"),  QStringLiteral("INSCRICAO_ESTADUAL_RG"),
        QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CEP"),
        QStringLiteral("ENDERECO"),    QStringLiteral("NUMERO"),   QStringLiteral("BAIRRO"),
        QStringLiteral("CIDADE"),      QStringLiteral("UF"),       QStringLiteral("CAIXA_POSTAL"),
        QStringLiteral("E_MAIL"),      QStringLiteral("FONE"),     QStringLiteral("FAX"),
        QStringLiteral("FONE_CELULAR")};
    defineDetalhe(qryRepresentante, updRepresentante, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ ID_ENTIDADE, ") + representante.join(QStringLiteral(", ")),
                   QStringLiteral("  FROM ZELVA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :ID_ENTIDADE")},
                  QStringLiteral("UPDATE ZELVA_FIN.REPRESENTANTE SET ") + atribuicoes(representante)
                      + QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"),
                  QStringLiteral("/* o agente é incluído pelo seu próprio cadastro */"),
                  QStringLiteral("DELETE FROM ZELVA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    const QStringList transportadora = {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("ENDERECO"), QStringLiteral("NUMERO"),
                                        QStringLiteral("BAIRRO"),       QStringLiteral("CIDADE"),   QStringLiteral("CEP"),
                                        QStringLiteral("UF"),           QStringLiteral("CGC"),      QStringLiteral("INSCRICAO_ESTADUAL"),
                                        QStringLiteral("TELEFONE"),     QStringLiteral("FAX")};
    // The key is the carrier's sequence together with the entity, so with several carrier rows for
    // one entity each change touches just its own row.
    defineDetalhe(qryTransportadora, updTransportadora, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, ")
                       + transportadora.join(QStringLiteral(", ")),
                   QStringLiteral("  FROM ZELVA_VEN.TRANSPORTADORA WHERE ID_ENTIDADE = :ID_ENTIDADE")},
                  QStringLiteral("UPDATE ZELVA_VEN.TRANSPORTADORA SET ") + atribuicoes(transportadora)
                      + QStringLiteral(" WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA")
                      + QStringLiteral(" AND ID_ENTIDADE = :OLD_ID_ENTIDADE"),
                  QStringLiteral("/* a transportadora é incluída pelo seu próprio cadastro */"),
                  QStringLiteral("DELETE FROM ZELVA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = ")
                      + QStringLiteral(":OLD_SEQUENCIAL_TRANSPORTADORA AND ID_ENTIDADE = :OLD_ID_ENTIDADE"));

    // The DELETE goes by the member's own id, so that field must stay in the result; SELECT *
    // brings it.
    defineDetalhe(qry_Cooperado, updCooperado, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ * FROM ZELVA_COOP.COOPERADO WHERE ID_ENTIDADE = :ID_ENTIDADE")},
                  QStringLiteral("/* o cooperado é mantido pelo seu próprio cadastro */"),
                  QStringLiteral("/* o cooperado é mantido pelo seu próprio cadastro */"),
                  QStringLiteral("DELETE FROM ZELVA_COOP.COOPERADO WHERE ID_COOPERADO = :OLD_ID_COOPERADO"));

    // The second half of the union yields a row with id 0 when the entity has the adviser link,
    // even if no adviser record exists yet. The role then counts as held, because TemPapel only
    // asks whether there are rows. Both halves must keep the same three columns in the same order.
    defineDetalhe(qryAssessorPecuario, updAssessorPecuario, dsEntidade, this,
                  {QStringLiteral("SELECT /*PRG#4370*/ ID_ASSESSOR_PECUARIO, ID_ENTIDADE, ID_TIPO_COMISSAO"),
                   QStringLiteral("  FROM ZELVA_PEC.ASSESSOR_PECUARIO WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                   QStringLiteral("UNION ALL"),
                   QStringLiteral("SELECT 0, ID_ENTIDADE, 0 FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE"),
                   QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")},
                  QStringLiteral("/* o assessor é mantido pelo seu próprio cadastro */"),
                  QStringLiteral("/* o assessor é mantido pelo seu próprio cadastro */"),
                  QStringLiteral("DELETE FROM ZELVA_PEC.ASSESSOR_PECUARIO WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO"));
}

// Builds the panel from Papeis(), so the order of that list is the order on screen. RadioPapel and
// CheckPapel find the buttons by the object names given here; it must run before any method that
// uses them.
void TF_Entidade2_Detalhe::montaPapeis(QWidget* parent)
{
    gbTiposEntidade = new QGroupBox(QStringLiteral("Tipos da Entidade"), parent);
    gbTiposEntidade->setObjectName(QStringLiteral("gbTiposEntidade"));
    auto* grade = new QGridLayout(gbTiposEntidade);
    int linha = 0;
    for (const TPapelInfo& p : Papeis()) {
        auto* rb = new QRadioButton(QString::fromUtf8(p.legenda), gbTiposEntidade);
        rb->setObjectName(QStringLiteral("rb") + QString::fromLatin1(p.nome));
        auto* cb = new QCheckBox(gbTiposEntidade);
        cb->setObjectName(QStringLiteral("cb") + QString::fromLatin1(p.nome));
        // The check box only shows a state: MarcaTiposEntidade sets it from the data, and the user
        // cannot change it.
        cb->setEnabled(false);
        // Two roles a line: the check box tells whether the entity has the
        // role, the radio button chooses it.
        const int coluna = (linha % 2) * 2;
        grade->addWidget(cb, linha / 2, coluna);
        grade->addWidget(rb, linha / 2, coluna + 1);
        ++linha;
        ConnectHandler(rb, &QRadioButton::clicked, this, [this] { rbTipoEntidadeClick(); });
        // The members keep direct pointers to the same widgets for code that needs one fixed role,
        // such as cbCliente in bbEditTipoEntidadeClick. A new role needs a case here, or its
        // members stay unset.
        switch (p.papel) {
        case TPapel::Cliente: rbCliente = rb; cbCliente = cb; break;
        case TPapel::Representante: rbRepresentante = rb; cbRepresentante = cb; break;
        case TPapel::Fornecedor: rbFornecedor = rb; cbFornecedor = cb; break;
        case TPapel::Transportadora: rbTransportadora = rb; cbTransportadora = cb; break;
        case TPapel::Pecuarista: rbPecuarista = rb; cbPecuarista = cb; break;
        case TPapel::Assessor: rbAssessorPecuario = rb; cbAssessorPecuario = cb; break;
        case TPapel::Funcionario: rbFuncionario = rb; cbFuncionario = cb; break;
        case TPapel::Cooperado: rbCooperado = rb; cbCooperado = cb; break;
        case TPapel::Terceiro: rbTerceiro = rb; cbTerceiro = cb; break;
        }
    }
    bbEditTipoEntidade = new QPushButton(QStringLiteral("&Detalhe"), gbTiposEntidade);
    bbEditTipoEntidade->setObjectName(QStringLiteral("bbEditTipoEntidade"));
    bbDelTipoEntidade = new QPushButton(QStringLiteral("&Excluir"), gbTiposEntidade);
    bbDelTipoEntidade->setObjectName(QStringLiteral("bbDelTipoEntidade"));
    bbEditTipoEntidade->setEnabled(false);
    bbDelTipoEntidade->setEnabled(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(bbEditTipoEntidade);
    botoes->addWidget(bbDelTipoEntidade);
    grade->addLayout(botoes, (linha + 1) / 2, 0, 1, 4);
    ConnectHandler(bbEditTipoEntidade, &QPushButton::clicked, this, [this] { bbEditTipoEntidadeClick(); });
    ConnectHandler(bbDelTipoEntidade, &QPushButton::clicked, this, [this] { bbDelTipoEntidadeClick(); });
}

// Searches the children for the name montaPapeis composed, "rb" plus the role's nome. The result
// is null when no such child exists, and callers use it without a test.
QRadioButton* TF_Entidade2_Detalhe::RadioPapel(TPapel papel) const
{
    return findChild<QRadioButton*>(QStringLiteral("rb") + QString::fromLatin1(InfoPapel(papel).nome));
}

// Same search as RadioPapel with the "cb" prefix, under the same condition that the panel is
// already built.
QCheckBox* TF_Entidade2_Detalhe::CheckPapel(TPapel papel) const
{
    return findChild<QCheckBox*>(QStringLiteral("cb") + QString::fromLatin1(InfoPapel(papel).nome));
}

// Maps a role to its dataset, so the other methods can treat the roles alike. It returns the
// member itself and not a copy: moving the cursor or editing through the reference is seen by
// everyone who uses that query.
TQuery& TF_Entidade2_Detalhe::QueryPapel(TPapel papel)
{
    switch (papel) {
    case TPapel::Cliente: return qryCliente;
    case TPapel::Representante: return qryRepresentante;
    case TPapel::Fornecedor: return qryFornecedor;
    case TPapel::Transportadora: return qryTransportadora;
    case TPapel::Pecuarista: return qryPecuarista;
    case TPapel::Assessor: return qryAssessorPecuario;
    case TPapel::Funcionario: return qryFuncionario;
    case TPapel::Cooperado: return qry_Cooperado;
    case TPapel::Terceiro: return qryTerceiro;
    }
    // Reached only by a value outside the enumeration; a new role without a case above would
    // silently work on the client's rows.
    return qryCliente;
}

// The entity has a role when the role's query is open and has rows. A closed query answers false,
// so the answer means something only after AtivaQueriesTipos(true).
bool TF_Entidade2_Detalhe::TemPapel(TPapel papel)
{
    TQuery& q = QueryPapel(papel);
    return q.Active() && !q.IsEmpty();
}

// Returns the role whose radio button is checked, or an empty value when none is, as before the
// first choice. Callers must test the value before they use it.
std::optional<TPapel> TF_Entidade2_Detalhe::PapelEscolhido() const
{
    for (const TPapelInfo& p : Papeis())
        if (RadioPapel(p.papel)->isChecked())
            return p.papel;
    return std::nullopt;
}

// Gives the database id of a role's type, read from the column named in its TPapelInfo. This id
// differs from the fixed codigo used by ListaCodigosTipos, and the two must not be swapped.
double TF_Entidade2_Detalhe::IdTipoPapel(TPapel papel)
{
    // The setup is opened on first use and left open, so later calls cost no further query but
    // also do not see a setup changed meanwhile.
    if (!Q_Parametro_Setup.Active())
        Q_Parametro_Setup.Open();
    // Going back to the first row makes the answer independent of where an earlier reader left the
    // cursor.
    Q_Parametro_Setup.First();
    return Q_Parametro_Setup.FieldByName(QString::fromLatin1(InfoPapel(papel).coluna)).AsFloat();
}

void TF_Entidade2_Detalhe::AtivaQueriesTipos(bool Ativa)
{
    const TPapel ordem[] = {TPapel::Assessor, TPapel::Cliente, TPapel::Fornecedor, TPapel::Funcionario, TPapel::Pecuarista,
                            TPapel::Representante, TPapel::Transportadora, TPapel::Cooperado, TPapel::Terceiro};
    if (!Ativa) {
        for (TPapel p : ordem)
            QueryPapel(p).Close();
        return;
    }
    // The adviser and rancher queries also filter by type, which is not a field they can take from
    // the entity under that meaning. Their parameter has to be set before the loop opens them;
    // otherwise they would search without a valid type.
    qryAssessorPecuario.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipoPapel(TPapel::Assessor));
    qryPecuarista.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipoPapel(TPapel::Pecuarista));
    for (TPapel p : ordem)
        QueryPapel(p).Open();
}

// Fills TiposPermitidos with the roles the current database user may register.
// HabilitaTiposEntidade reads that set, so this must run first; with an empty set no radio button
// is enabled.
void TF_Entidade2_Detalhe::CarregaPermissoesTipos()
{
    // Starting from an empty set keeps a permission that was withdrawn from surviving a reload.
    TiposPermitidos.clear();
    TQuery itens(QStringLiteral("Data_Base"));
    itens.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ I.ID_TIPO_ENTIDADE, I.PERMISSAO_CADASTRO, I.PERMISSAO_FULL"));
    itens.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ITEM_SETUP_ENTIDADE I, ZELVA_VEN.SETUP_ENTIDADE S, ZELVA_VEN.TIPO_ENTIDADE T"));
    itens.SQL.Add(QStringLiteral(" WHERE S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"));
    itens.SQL.Add(QStringLiteral("   AND T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE"));
    itens.SQL.Add(QStringLiteral("   AND UPPER(S.USERNAME) = USER"));
    itens.Open();
    const TPapel ordem[] = {TPapel::Assessor, TPapel::Cliente, TPapel::Fornecedor, TPapel::Funcionario, TPapel::Pecuarista,
                            TPapel::Representante, TPapel::Transportadora, TPapel::Cooperado, TPapel::Terceiro};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // Either permission is enough. A row with 0 for registration and 1 for full still allows
        // the role; a row with neither equal to 1 is skipped.
        if (itens.FieldByName(QStringLiteral("PERMISSAO_CADASTRO")).AsInteger() != 1
            && itens.FieldByName(QStringLiteral("PERMISSAO_FULL")).AsInteger() != 1)
            continue;
        const double tipo = itens.FieldByName(QStringLiteral("ID_TIPO_ENTIDADE")).AsFloat();
        // Translates the type id of the row back into a role. The ids are whole numbers held as
        // double, so comparing with == is exact here. The search ends at the first match, and a
        // type that belongs to none of these roles adds nothing.
        for (TPapel p : ordem)
            if (IdTipoPapel(p) == tipo) {
                TiposPermitidos.insert(p);
                break;
            }
    }
}

// Brings the check boxes in line with the data. The role queries must already be open.
// ListaCodigosTipos and CopiaDadosPapeis read these boxes and not the queries, so they see the
// roles as they were at the last call of this method.
void TF_Entidade2_Detalhe::MarcaTiposEntidade()
{
    for (const TPapelInfo& p : Papeis())
        CheckPapel(p.papel)->setChecked(TemPapel(p.papel));
    HabilitaTiposEntidade();
}

void TF_Entidade2_Detalhe::HabilitaTiposEntidade()
{
    const bool ativa = qryEntidade.Active() && qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 1;
    for (const TPapelInfo& p : Papeis()) {
        const bool permitido = TiposPermitidos.count(p.papel) > 0;
        // A permitted role can be chosen on an inactive entity only if the entity already has it:
        // its detail can still be opened, but no new role can be started. Without the permission
        // the button stays off even for a role the entity has.
        RadioPapel(p.papel)->setEnabled(permitido && (ativa || TemPapel(p.papel)));
    }
    // Data or permissions may have changed under the same choice, so the two action buttons are
    // worked out again as if it had just been clicked.
    rbTipoEntidadeClick();
}

// Decides what the chosen role allows. The detail button needs only a choice, since opening the
// form is also how a new role is registered. Deleting needs an existing role, an active entity and
// a form not opened from the vehicle screen.
void TF_Entidade2_Detalhe::rbTipoEntidadeClick()
{
    const std::optional<TPapel> papel = PapelEscolhido();
    bbEditTipoEntidade->setText(QStringLiteral("&Detalhe"));
    bbEditTipoEntidade->setEnabled(papel.has_value());
    const bool ativa = qryEntidade.Active() && qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 1;
    bool exclui = papel && TemPapel(*papel) && !ativandoDaTelaVeiculos && ativa;
    // A client row can be deleted here only when its ORIGEM is C. An empty choice compares unequal
    // to any role, so no separate test is needed.
    if (papel == TPapel::Cliente && exclui && qryCliente.FieldByName(QStringLiteral("ORIGEM")).AsString() != u"C")
        exclui = false;
    if (papel == TPapel::Funcionario && exclui) {
        // The first row is the one in force, if any, because of the query's order. If even that
        // one has a dismissal date, all are dismissed and the DELETE, which skips dismissed rows,
        // would find nothing. This also leaves the cursor on the row that bbDelTipoEntidadeClick
        // will delete.
        qryFuncionario.First();
        if (!qryFuncionario.FieldByName(QStringLiteral("DATA_DEMISSAO")).IsNull())
            exclui = false;
    }
    bbDelTipoEntidade->setEnabled(exclui);
}

// Records the link between the current entity and the role's type. The entity must already have
// its id, so it has to be saved first.
void TF_Entidade2_Detalhe::GravaRelacionamento(TPapel papel)
{
    RelacionamentoEntidade().Registra(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat(),
                                      IdTipoPapel(papel));
}

// Copies the current entity row into a plain structure whose values do not move with the dataset.
// Some names change on the way: TipoPessoa comes from TIPO_ENTIDADE, and IE from RG_INSCRICAO.
void TF_Entidade2_Detalhe::PegaDadosEntidade(TEntidade& Entidade)
{
    const auto texto = [this](const char* campo) { return qryEntidade.FieldByName(QString::fromLatin1(campo)).AsString(); };
    Entidade.ID = qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger();
    Entidade.CodigoEntidade = qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsInteger();
    Entidade.TipoPessoa = texto("TIPO_ENTIDADE");
    Entidade.CGC = texto("CPF_CNPJ");
    Entidade.IE = texto("RG_INSCRICAO");
    Entidade.Nome = texto("NOME");
    Entidade.DataNascimento = qryEntidade.FieldByName(QStringLiteral("DATA_NASCIMENTO")).AsDateTime();
    Entidade.Fantasia = texto("FANTASIA");
    Entidade.CEP = texto("CEP");
    Entidade.Endereco = texto("ENDERECO");
    Entidade.Numero = texto("NUMERO");
    Entidade.Bairro = texto("BAIRRO");
    Entidade.Cidade = texto("CIDADE");
    Entidade.UF = texto("UF");
    Entidade.CaixaPostal = texto("CAIXA_POSTAL");
    Entidade.EMail = texto("E_MAIL");
    Entidade.Fone = texto("FONE");
    Entidade.FAX = texto("FAX");
    Entidade.Obs = texto("OBSERVACAO");
    Entidade.Celular = texto("CELULAR");
}

bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente()
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ PERMITE_INCLUIR_AGENTE FROM ZELVA_RH.FUNCIONARIO"));
    q.SQL.Add(QStringLiteral(" WHERE TRIM(USERNAME) = TRIM(USER)"));
    q.Open();
    // A user with no employee row is treated like one whose permission is 0: the warning appears
    // and the answer is false.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("PERMITE_INCLUIR_AGENTE")).AsInteger() == 0) {
        MessageBox(QStringLiteral("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                                  "Administrador do Sistema as permissões no cadastro de Funcionário!"),
                   QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        return false;
    }
    return true;
}

// Lists the fixed type codes of the checked roles for an IN clause: if the checked roles have
// codes 1 and 3, the result is "1,3".
QString TF_Entidade2_Detalhe::ListaCodigosTipos()
{
    const TPapel ordem[] = {TPapel::Cliente, TPapel::Representante, TPapel::Fornecedor, TPapel::Transportadora,
                            TPapel::Pecuarista, TPapel::Funcionario, TPapel::Assessor, TPapel::Cooperado, TPapel::Terceiro};
    QStringList codigos;
    for (TPapel p : ordem)
        if (CheckPapel(p)->isChecked())
            codigos << QString::number(InfoPapel(p).codigo);
    // An empty IN () is not valid SQL, so with no role checked the list becomes "0".
    return codigos.isEmpty() ? QStringLiteral("0") : codigos.join(u',');
}

void TF_Entidade2_Detalhe::AplicaPermissaoAlteraCpfCnpj()
{
    // The codes are the form's own numbers: the list is built here, never
    // from what was typed.
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ I.ALTERA_CPF_CNPJ"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_VEN.ITEM_SETUP_ENTIDADE I, ZELVA_VEN.SETUP_ENTIDADE S, ZELVA_VEN.TIPO_ENTIDADE T"));
    q.SQL.Add(QStringLiteral(" WHERE S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE"));
    q.SQL.Add(QStringLiteral("   AND T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE"));
    q.SQL.Add(QStringLiteral("   AND UPPER(S.USERNAME) = USER"));
    q.SQL.Add(QStringLiteral("   AND T.CODIGO_TIPO_ENTIDADE IN (") + ListaCodigosTipos() + u')');
    // The lowest value comes first and only the first row is read, so the strictest role decides.
    // With client at 1 and supplier at 0, the first row is 0 and the document is locked. A null
    // counts as 0.
    q.SQL.Add(QStringLiteral(" ORDER BY NVL(I.ALTERA_CPF_CNPJ, 0)"));
    q.Open();
    // With no setup row for these roles the field keeps the state it already had.
    if (q.IsEmpty())
        return;
    const bool altera = q.FieldByName(QStringLiteral("ALTERA_CPF_CNPJ")).AsInteger() != 0;
    dbeCpfCnpj->setEnabled(altera);
    dbeCpfCnpj->SetReadOnly(!altera);
}

// Opens the form of the chosen role, then reloads the panel so that a role registered there shows
// up. The entity is saved first, because a role form needs a stored entity; if the save does not
// succeed, nothing is opened.
void TF_Entidade2_Detalhe::bbEditTipoEntidadeClick()
{
    const std::optional<TPapel> papel = PapelEscolhido();
    if (!papel)
        return;
    const auto reabre = [this] {
        PreparaDetalhe(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsInteger(), false);
    };
    if (!GravaDadosEntidade())
        return;
    // The registration is required for a role being opened now and also for one the entity already
    // holds. Opening the employee role of an entity that is already a client still asks for it.
    const bool inscricaoNecessaria = *papel == TPapel::Cliente || *papel == TPapel::Fornecedor
                                     || *papel == TPapel::Transportadora || cbCliente->isChecked()
                                     || cbFornecedor->isChecked() || cbTransportadora->isChecked();
    // Applies only when the company is in Brazil. The entity is already saved at this point, so
    // stopping here keeps the other data and only holds back the role form.
    if (EmpresaNoBrasil() && inscricaoNecessaria && qryEntidade.FieldByName(QStringLiteral("RG_INSCRICAO")).AsString().isEmpty()) {
        MessageBox(lblRgInscricao->text() + QStringLiteral(" não informado!"), QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        dbeRgInscricao->setFocus();
        return;
    }
    const QString codigo = qryEntidade.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString();
    // Employee and outsourced worker exclude each other while the other
    // row is not dismissed.
    const auto ocupadoComo = [&](TPapel outro, TQuery& dados, const char* nome) {
        // The cursor goes to the first row before SITUACAO is read, and TemPapel is tested before
        // the field, so an entity without the other role is free at once. A situation of D means
        // dismissed and does not block.
        dados.First();
        if (!TemPapel(outro) || dados.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"D")
            return false;
        MessageDlg(QStringLiteral("A Entidade ") + codigo + QStringLiteral(" já está cadastrada como \"") + QString::fromUtf8(nome)
                       + QStringLiteral("\"!"),
                   mtInformation, {mbOK});
        return true;
    };
    switch (*papel) {
    case TPapel::Cliente: {
        // Set again on every click, so that a false left by an earlier one does not skip the
        // client form. The address check below runs only when it is configured and the entity is
        // not a client yet.
        cadastraEnderecoCliente = true;
        if (PegaConfiguracao(QStringLiteral("VALIDAR_ENDERECO_CLIENTE")).toInt() == 1 && !TemPapel(TPapel::Cliente))
            VerificaClientesMesmoEndereco(*this);
        if (cadastraEnderecoCliente) {
            auto cliente = CriaFormularioPapel(TPapel::Cliente);
            ShowModal(*cliente);
        } else {
            // Qt does not let an exclusive radio button be unchecked by code while it is the
            // chosen one of its group. The exclusivity is lifted for the moment of the change and
            // then restored.
            rbCliente->setAutoExclusive(false);
            rbCliente->setChecked(false);
            rbCliente->setAutoExclusive(true);
        }
        break;
    }
    case TPapel::Funcionario: {
        // The break leaves only the switch, so the panel is reloaded even when the other role
        // blocks this one.
        if (ocupadoComo(TPapel::Terceiro, qryTerceiro, "Terceiro"))
            break;
        TF_Entidade2_Detalhe_Funcionario_Empresa porEmpresa;
        bool lista = false;
        // With the payroll in use, an entity that already has rows there gets the list by company.
        // Otherwise, or when that list is empty, the ordinary employee form opens.
        if (PegaConfiguracao(QStringLiteral("UTILIZA_FOLHA_PAGAMENTO")).toInt() == 1) {
            porEmpresa.MainTable.Close();
            porEmpresa.MainTable.ParamByName(QStringLiteral("id_entidade"))
                .SetValue(qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
            porEmpresa.MainTable.Open();
            lista = !porEmpresa.MainTable.IsEmpty();
        }
        if (lista) {
            ShowModal(porEmpresa);
        } else {
            auto funcionario = CriaFormularioPapel(TPapel::Funcionario);
            ShowModal(*funcionario);
        }
        break;
    }
    case TPapel::Terceiro: {
        if (ocupadoComo(TPapel::Funcionario, qryFuncionario, "Funcionário"))
            break;
        auto terceiro = CriaFormularioPapel(TPapel::Terceiro);
        ShowModal(*terceiro);
        break;
    }
    default: {
        auto formulario = CriaFormularioPapel(*papel);
        ShowModal(*formulario);
    }
    }
    reabre();
}

void TF_Entidade2_Detalhe::bbDelTipoEntidadeClick()
{
    const std::optional<TPapel> papel = PapelEscolhido();
    if (!papel)
        return;
    if (MessageBox(QString::fromUtf8(InfoPapel(*papel).perguntaExclusao), QStringLiteral("Mensagem"),
                   MB_YESNO | MB_ICONQUESTION)
        != mrYes)
        return;
    // The role's row, its link and the rancher's flag go together, in one
    // short transaction. The row's own checks, which may talk to the user,
    // run as it leaves the cache, before the transaction.
    TQuery& dados = QueryPapel(*papel);
    // The id is taken before anything is deleted, because both later statements and the final
    // reload need it.
    const double id = qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    if (dados.CachedUpdates)
        dados.Delete();
    try {
        TTransaction transacao(qryEntidade.Database());
        // Without the cache, Delete writes to the database at once, so it has to happen inside the
        // transaction. With the cache it has already run above and only marked the row.
        if (!dados.CachedUpdates)
            dados.Delete();
        // Sends the DELETE of the role's update object. For an employee that statement covers the
        // entity's rows that are not dismissed, not just the one marked in the cache.
        dados.ApplyUpdates();
        TQuery relacionamento(QStringLiteral("Data_Base"));
        relacionamento.SQL.Add(QStringLiteral("DELETE /*PRG#4370*/ FROM ZELVA_VEN.RELACIONAMENTO_ENTIDADE"));
        relacionamento.SQL.Add(QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"));
        relacionamento.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
        relacionamento.ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipoPapel(*papel));
        relacionamento.ExecSQL();
        // The special regime belongs to the rancher role, so its flag is cleared on the entity in
        // the same transaction; the panel that shows it is hidden only after the commit.
        if (*papel == TPapel::Pecuarista) {
            TQuery regime(QStringLiteral("Data_Base"));
            regime.SQL.Add(QStringLiteral("UPDATE /*PRG#4370*/ ZELVA_VEN.ENTIDADE SET REGIME_ESPECIAL = 0 WHERE ID_ENTIDADE = :ID_ENTIDADE"));
            regime.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(id);
            regime.ExecSQL();
        }
        transacao.Commit();
    } catch (...) {
        // Puts the deleted row back in the dataset, so the panel does not show the role as gone
        // when the database still has it. The error then goes on to the caller.
        dados.CancelUpdates();
        throw;
    }
    // Clears the pending changes only once the database has committed. Done earlier, a failed
    // commit would leave CancelUpdates with nothing to restore.
    dados.CommitUpdates();
    if (*papel == TPapel::Pecuarista)
        pnlRegimeEspecial->setVisible(false);
    PreparaDetalhe(int(id), false);
}

// Carries the entity's common data to the roles it holds and returns one text per role that
// failed, with its caption and the error. An empty list means no copy reported a failure. Each
// role has its own error handling, so a failed client copy does not stop the supplier's.
QStringList TF_Entidade2_Detalhe::CopiaDadosPapeis()
{
    TEntidade e;
    PegaDadosEntidade(e);
    QStringList falhas;
    // Runs one role's copy. The callback fills the current row; this wrapper handles the cursor,
    // the edit state and the write, so a callback must not move or post the dataset.
    const auto copia = [&](TPapel papel, const std::function<void(TQuery&)>& preenche) {
        if (!CheckPapel(papel)->isChecked())
            return;
        TQuery& q = QueryPapel(papel);
        // A role may hold several rows of the entity (an employee has one per
        // company record): each takes the data.
        try {
            for (q.First(); !q.Eof(); q.Next()) {
                q.Edit();
                preenche(q);
                q.Post();
            }
            // The write comes after the loop, so an error while filling any row drops the pending
            // changes of all rows of that role before any is sent.
            q.ApplyUpdates();
            q.CommitUpdates();
        } catch (const Exception& erro) {
            // A row still being edited is not in the cache yet. It must be cancelled first, and
            // then CancelUpdates discards the rows already posted.
            if (q.State() != dsBrowse)
                q.Cancel();
            q.CancelUpdates();
            falhas << QString::fromUtf8(InfoPapel(papel).legenda) + QStringLiteral(" (")
                          + QString::fromUtf8(erro.what()) + u')';
        }
    };
    const auto poe = [](TQuery& q, const char* campo, const QString& valor) {
        q.FieldByName(QString::fromLatin1(campo)).SetAsString(valor);
    };
    // The fields that client and supplier name alike. Document and trade name are left to each
    // callback because their names or spellings differ.
    const auto endereco = [&](TQuery& q) {
        poe(q, "TIPO_PESSOA", e.TipoPessoa);
        poe(q, "INSCRICAO_ESTADUAL", e.IE);
        poe(q, "RAZAO_SOCIAL", e.Nome);
        poe(q, "CEP", e.CEP);
        poe(q, "ENDERECO", e.Endereco);
        poe(q, "NUMERO", e.Numero);
        poe(q, "BAIRRO", e.Bairro);
        poe(q, "CIDADE", e.Cidade);
        poe(q, "UF", e.UF);
        poe(q, "CAIXA_POSTAL", e.CaixaPostal);
        poe(q, "E_MAIL", e.EMail);
        poe(q, "FONE", e.Fone);
        poe(q, "FAX", e.FAX);
    };
    copia(TPapel::Cliente, [&](TQuery& q) {
        endereco(q);
        poe(q, "CGC", e.CGC);
        poe(q, "NOME_FANTAZIA", e.Fantasia);
        // The city code is looked up by postcode through the CEP table and not taken from the city
        // name typed in the entity.
        const QVariant cidade = PegaValorCampo(QStringLiteral("ZELVA_FIN.CIDADE CI, ZELVA_FIN.CEP C"), QStringLiteral("CI.ID_CIDADE"),
                                               QStringLiteral("C.CEP"), QStringLiteral("C.CODIGO_CIDADE = CI.ID_CIDADE"), e.CEP);
        q.FieldByName(QStringLiteral("CODIGO_CIDADE")).SetValue(cidade);
    });
    copia(TPapel::Fornecedor, [&](TQuery& q) {
        endereco(q);
        poe(q, "CGC", e.CGC);
        poe(q, "NOME_FANTASIA", e.Fantasia);
    });
    copia(TPapel::Funcionario, [&](TQuery& q) {
        poe(q, "NOME", e.Nome);
        // A birth date of 0 stands for no date. It is cleared to null, since writing it would
        // store a real day.
        if (e.DataNascimento == 0)
            q.FieldByName(QStringLiteral("DATA_NASCIMENTO")).Clear();
        else
            q.FieldByName(QStringLiteral("DATA_NASCIMENTO")).SetAsDateTime(e.DataNascimento);
    });
    copia(TPapel::Representante, [&](TQuery& q) {
        poe(q, "TIPO_PESSOA", e.TipoPessoa);
        poe(q, "CGC_CPF", e.CGC);
        poe(q, "INSCRICAO_ESTADUAL_RG", e.IE);
        poe(q, "RAZAO_SOCIAL", e.Nome);
        poe(q, "NOME_FANTASIA", e.Fantasia);
        // These fields go over as raw values from the entity's row instead of through the text
        // copy; the names are the same on both sides.
        for (const char* c : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF"})
            q.FieldByName(QString::fromLatin1(c)).SetValue(qryEntidade.FieldByName(QString::fromLatin1(c)).Value());
        poe(q, "CAIXA_POSTAL", e.CaixaPostal);
        poe(q, "E_MAIL", e.EMail);
        poe(q, "FONE", e.Fone);
        poe(q, "FAX", e.FAX);
        poe(q, "FONE_CELULAR", e.Celular);
    });
    // The carrier calls its phone TELEFONE and has no trade name or e-mail in this copy.
    copia(TPapel::Transportadora, [&](TQuery& q) {
        poe(q, "RAZAO_SOCIAL", e.Nome);
        poe(q, "ENDERECO", e.Endereco);
        poe(q, "NUMERO", e.Numero);
        poe(q, "BAIRRO", e.Bairro);
        poe(q, "CIDADE", e.Cidade);
        poe(q, "CEP", e.CEP);
        poe(q, "UF", e.UF);
        poe(q, "CGC", e.CGC);
        poe(q, "INSCRICAO_ESTADUAL", e.IE);
        poe(q, "TELEFONE", e.Fone);
        poe(q, "FAX", e.FAX);
    });
    return falhas;
}

// Follows a change of the entity's CPF or CNPJ into the rancher's record. It compares with
// m_cpfCnpjAnterior, which must still hold the number from before the change when this runs.
void TF_Entidade2_Detalhe::AlteraDocumentoPecuarista()
{
    if (!TemPapel(TPapel::Pecuarista))
        return;
    const QString novo = qryEntidade.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
    if (novo == m_cpfCnpjAnterior)
        return;
    TF_Entidade2_Pecuarista pecuarista;
    TField& documento = pecuarista.Q_Pecuarista.FieldByName(QStringLiteral("CPF_CNPJ"));
    // Only a rancher record that carried the old number follows. If the entity goes from A to B
    // and the rancher has A, it becomes B; if it has C, a number of its own, it is kept.
    if (documento.AsString() == m_cpfCnpjAnterior) {
        documento.SetAsString(novo);
        pecuarista.B_GravaClick();
    }
}

}  // namespace zelva
