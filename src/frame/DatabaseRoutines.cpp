/*
 * Gives the rest of the library its small reads of the database: one field, one row, the
 * configuration, the session's company and user, the server's clock. Most routines build a
 * short-lived query on the alias "Data_Base", bind their values, open it and turn a missing row
 * into a neutral result such as 0, an empty text or an invalid QVariant. The configuration and the
 * server date use queries the database keeps instead. The last routines open, reopen or close
 * queries that belong to the caller.
 */
#include "frame/DatabaseRoutines.h"

#include <QScopeGuard>
#include <QSysInfo>

#include "frame/text/TextRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/SessionRights.h"
#include "platform/database/Database.h"
#include "platform/database/Sequence.h"
#include "platform/database/SqlText.h"

namespace zelva {

TDatabase& BaseDeDados()
{
    // Looked up by name on each call, so the data module that registers the alias must already
    // exist; without it this raises instead of giving a null reference.
    TDatabase* db = TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    if (db == nullptr)
        throw EDatabaseError(QStringLiteral("Banco de dados 'Data_Base' não encontrado"));
    return *db;
}
namespace {

QString kAlias()
{
    return QStringLiteral("Data_Base");
}

// The two-line look-up statement shared by PegaValorCampo and PegaValoresRegistro.
void montaConsulta(TQuery& q, const QString& tabela, const QString& campo, const QString& campoChave,
                   const QString& condicao)
{
    // Table and column names cannot be bind parameters, so they are checked as text before they
    // join the statement; the key's value is bound as :1.
    q.SQL.Add(QStringLiteral("SELECT ") + CheckedColumnList(campo) + QStringLiteral(" FROM ")
              + CheckedTableList(tabela) + QStringLiteral(" WHERE ") + CheckedIdentifier(campoChave)
              + QStringLiteral(" = :1"));
    // The parentheses keep an "or" inside the condition: without them "A = 1 or B = 2" would also
    // match rows with another key.
    if (!condicao.isEmpty())
        q.SQL.Add(QStringLiteral("AND (") + condicao + QLatin1Char(')'));
}

// A look-up the screens repeat, on a query the database keeps prepared: every
// call runs the statement again and reads its row anew, and leaves the query
// closed.
template <typename Read>
auto leConsultaMantida(const QString& sql, Read read)
{
    TQuery& q = BaseDeDados().KeptQuery(sql);
    q.Close();
    q.Open();
    // Closes the query even when read throws. The result is returned by value, so read must take
    // out what it needs and not hand back something tied to the open row.
    const auto fecha = qScopeGuard([&q] { q.Close(); });
    return read(q);
}

}  // namespace

const TParamValue* TParamList::FindParam(const QString& name) const
{
    // Names match without regard to case and the first match wins. The pointer refers into the
    // list, so it must not outlive it.
    for (const TParamValue& p : m_params)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

const TParamValue& TParamList::ParamByName(const QString& name) const
{
    if (const TParamValue* p = FindParam(name))
        return *p;
    throw Exception(QStringLiteral("Parâmetro \"%1\" não encontrado").arg(name));
}

QVariant PegaValorCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                        const QString& Condicao, const QVariant& ValorChave)
{
    TQuery q(kAlias());
    montaConsulta(q, Tabela, Campo, CampoChave, Condicao);
    // The key is bound as text, so a numeric 5 is sent as "5" and the database converts it.
    // PegaValoresRegistro binds the value in its own type.
    q.ParamByName(QStringLiteral("1")).SetAsString(ValorChave.toString());
    q.Open();
    // No row gives an invalid QVariant. When several rows match, the first one fetched is used.
    return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
}

QVariant PegaValorConsulta(const QString& Sql, const std::vector<std::pair<QString, QVariant>>& Parametros)
{
    const std::vector<QVariant> linha = PegaLinhaConsulta(Sql, Parametros);
    return linha.empty() ? QVariant() : linha.front();
}

QVariant PegaValorConsulta(TQuery& Consulta, const std::vector<std::pair<QString, QVariant>>& Parametros)
{
    // The caller's query stays open on its row after the return, so its other fields can still be
    // read.
    ReabreQuery(Consulta, Parametros);
    return Consulta.IsEmpty() ? QVariant() : Consulta.Fields(0).Value();
}

std::optional<TParamList> PegaValoresRegistro(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                                              const QString& Condicao, const QVariant& ValorChave)
{
    TQuery q(kAlias());
    montaConsulta(q, Tabela, Campo, CampoChave, Condicao);
    q.ParamByName(QStringLiteral("1")).SetValue(ValorChave);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    TParamList list;
    for (int i = 0; i < q.FieldCount(); ++i) {
        TField& f = q.Fields(i);
        // A null field is kept as an empty text, so the list does not tell the two apart; the type
        // and name are still recorded.
        list.Add({f.FieldName(), f.DataType(), f.IsNull() ? QString() : f.AsString()});
    }
    return list;
}

QVariant PegaConfiguracao(const QString& Campo)
{
    // The column name is part of the statement's text, so each setting asked for has its own kept
    // query.
    return leConsultaMantida(
        QStringLiteral("SELECT ") + CheckedColumnList(Campo) + QStringLiteral(" FROM ZELVA.CONFIG_ZELVA"),
        [](TQuery& q) { return q.IsEmpty() ? QVariant() : q.Fields(0).Value(); });
}

int PegaEmpresa()
{
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual"));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("EMPRESA")).AsInteger();
}

QString PegaNomeEmpresa(double CodigoEmpresa)
{
    // Zero and negative codes stand for all companies and need no query. An unknown positive code
    // gives an empty name.
    if (CodigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select RAZAO_SOCIAL from ZELVA_FIS.EMPRESA where Codigo_Empresa = :empresa"));
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(CodigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().toUpper();
}

std::optional<QImage> PegaLogotipoEmpresa()
{
    try {
        TQuery q(kAlias());
        q.SQL.Add(QStringLiteral("select LOGOTIPO from ZELVA_FIS.EMPRESA"));
        q.SQL.Add(QStringLiteral(" where CODIGO_EMPRESA = ZELVA.PKG_ZELVA.GET_EMPRESA"));
        q.Open();
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("LOGOTIPO")).IsNull())
            return std::nullopt;
        // The bytes are tried as any image format Qt can read; content it cannot decode gives a
        // null image and counts as no logo.
        QImage logo = QImage::fromData(q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes());
        if (logo.isNull())
            return std::nullopt;
        return logo;
    } catch (...) {
        // A logo is decoration: a report prints without it.
        return std::nullopt;
    }
}

QString PegaRamoAtividadeEmpresa(double CodigoEmpresa)
{
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select RAMO_ATIVIDADE from ZELVA_FIS.EMPRESA where CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("RAMO_ATIVIDADE")).AsString();
}

QString PegaNomeParametro()
{
    TQuery q(kAlias());
    // An aggregate without "group by" returns one row even from an empty table, with a null in it.
    q.SQL.Add(QStringLiteral("select UPPER(min(name)) NAME from ZELVA.parameters"));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NAME")).AsString();
}

double PegaLayoutExportacaoAtivo(double IdLayoutExp)
{
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select ativo from ZELVA_ven.layout_exp where id_layout_exp = :id_layout_exp"));
    q.ParamByName(QStringLiteral("id_layout_exp")).SetAsFloat(IdLayoutExp);
    q.Open();
    // An unknown layout gives 0, the same answer as a stored 0. PegaEntidadeAtiva does likewise
    // for entities.
    return q.IsEmpty() ? 0.0 : q.FieldByName(QStringLiteral("ativo")).AsFloat();
}

int PegaEntidadeAtiva(double IdEntidade)
{
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select ativa from ZELVA_ven.entidade where id_entidade = :id_entidade"));
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade);
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("ativa")).AsInteger();
}

QString PegaUsuario()
{
    TQuery q(kAlias());
    // USER is a reserved word in Oracle, so the alias has to be quoted.
    q.SQL.Add(QStringLiteral("select user \"USER\" from dual"));
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("USER")).AsString();
}

int PegaCodigoUsuario()
{
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select uid \"CODIGO_USER\" from dual"));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger();
}

TDateTime PegaDataServidor()
{
    // The date comes from the server, so workstations with wrong clocks still agree. The statement
    // is run again on each call; only its preparation is kept.
    return leConsultaMantida(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"), [](TQuery& q) {
        return q.IsEmpty() ? TDateTime(0.0) : q.FieldByName(QStringLiteral("Data")).AsDateTime();
    });
}

bool VerificaRoleUsuario(const QString& Role)
{
    return isRoleGranted(kAlias(), Role);
}

QString NomeComputador()
{
    // The original read it into a 16-character buffer: 15 and the terminator.
    return QSysInfo::machineHostName().left(15);
}

QString PegaNomeEstacao()
{
    const QString cliente = qEnvironmentVariable("ClientName");
    const QString aparado = cliente.trimmed();
    // Remote-desktop sessions report these when there is no real client name.
    const bool semCliente = aparado.isEmpty() || aparado == QLatin1String("Console")
                            || aparado == QLatin1String("MS Sans Serif") || aparado.size() < 4
                            || cliente.contains(QLatin1Char('?')) || cliente.contains(QChar(0x00FF));
    return (semCliente ? NomeComputador() : cliente).toUpper();
}

double PegaProximoSequencial(const QString& NomeSequence) { return NextSequenceValue(BaseDeDados(), NomeSequence); }

QString PegaMensagemErro(const QString& Mensagem)
{
    TQuery q(kAlias());
    q.SQL.Add(QStringLiteral("select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual"));
    q.ParamByName(QStringLiteral("mensagem")).SetAsString(Mensagem);
    q.Open();
    const QString texto = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("mensagem")).AsString();
    // When the database has no text for the message, the caller gets its own message back, never a
    // blank one.
    return texto.trimmed().isEmpty() ? Mensagem : texto;
}

QString PegaNomeMes(int Mes) { return PegaMesExtenso(Mes); }

TQuery& CriaQuery(std::unique_ptr<TQuery>& Query, const QString& Texto)
{
    // Replacing the pointer destroys the query it held, so references from an earlier call become
    // invalid. The new query belongs to the caller's pointer.
    Query = std::make_unique<TQuery>(QStringLiteral("data_base"));
    Query->SQL.Clear();
    Query->SQL.Add(Texto);
    // Opened at once with nothing bound, so the text must not need parameters.
    Query->Open();
    return *Query;
}

void FechaQueries(const QObject* Form)
{
    for (TQuery* q : TQuery::OwnedBy(Form))
        if (q->Active())
            q->Close();
}

void ReabreQuery(TQuery& Query, const std::vector<std::pair<QString, QVariant>>& Valores)
{
    // The values are bound inside Reopen's callback; parameters not listed in Valores are not
    // touched here.
    Query.Reopen([&] {
        for (const auto& [nome, valor] : Valores)
            Query.ParamByName(nome).SetValue(valor);
    });
}

std::vector<QVariant> PegaLinhaConsulta(const QString& Sql, const std::vector<std::pair<QString, QVariant>>& Valores)
{
    TQuery q(kAlias());
    q.SQL.SetText(Sql);
    ReabreQuery(q, Valores);
    // An empty vector means no row. A row of nulls still gives one entry per field, so the two
    // cases can be told apart.
    std::vector<QVariant> linha;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i)
            linha.push_back(q.Fields(i).Value());
    return linha;
}

bool CampoVazio(const TField& Campo) { return Campo.IsNull() || Campo.AsString().trimmed().isEmpty(); }

QVariant Iif(const QVariant& Condicao, const QVariant& Verdadeiro, const QVariant& Falso)
{
    // An invalid or null condition counts as false. Being a function and not an operator, it has
    // both values evaluated before the choice is made.
    return Condicao.isValid() && !Condicao.isNull() && Condicao.toBool() ? Verdadeiro : Falso;
}

}  // namespace zelva
