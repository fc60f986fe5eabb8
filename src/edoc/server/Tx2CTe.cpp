#include "edoc/server/Tx2CTe.h"

#include "edoc/server/Tx2.h"
#include "edoc/server/Tx2CTeSql.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"

namespace zelva::edoc {
namespace {

const QString kBaseCTe = QStringLiteral("Data_Base");

// A block query of the CT-e, opened on it and closed on every exit.
class BlocoCTe {
public:
    BlocoCTe(const QString& sql, int idCte, const char* parametro = "id_cte") : m_q(kBaseCTe)
    {
        m_q.SQL.SetText(sql);
        m_q.ParamByName(QLatin1String(parametro)).SetAsInteger(idCte);
        m_q.Open();
    }
    ~BlocoCTe() { m_q.Close(); }
    BlocoCTe(const BlocoCTe&) = delete;
    BlocoCTe& operator=(const BlocoCTe&) = delete;
    TQuery& q() { return m_q; }

private:
    TQuery m_q;
};

// Every row of the block as "incluir<nome>", its fields, "salvar<nome>".
void blocos(QStringList& lista, const QString& nome, const QString& sql, int id, const char* parametro = "id_cte")
{
    BlocoCTe b(sql, id, parametro);
    for (b.q().First(); !b.q().Eof(); b.q().Next()) {
        lista << QStringLiteral("incluir") + nome;
        AdicionarCamposTX2(lista, b.q());
        lista << QStringLiteral("salvar") + nome;
    }
}

// A vehicle or driver row: the observation form when it carries a field
// name, else the row's own block.
void blocosObservacao(QStringList& lista, const QString& nome, const QString& sql, int idCte)
{
    BlocoCTe b(sql, idCte);
    for (b.q().First(); !b.q().Eof(); b.q().Next()) {
        const QString bloco =
            b.q().FieldByName(QStringLiteral("xCampo_89")).IsNull() ? nome : QStringLiteral("ObsCont");
        lista << QStringLiteral("incluir") + bloco;
        AdicionarCamposTX2(lista, b.q());
        lista << QStringLiteral("salvar") + bloco;
    }
}

// Layouts "4.00" and later carry the complement's own key.
bool layout4OuPosterior(const QString& versao)
{
    bool ok = false;
    const double numero = versao.trimmed().toDouble(&ok);
    return ok && numero >= 4;
}

QString papelTomador(int papel)
{
    switch (papel) {
    case 0: return QStringLiteral("Remetente");
    case 1: return QStringLiteral("Expedidor");
    case 2: return QStringLiteral("Recebedor");
    case 3: return QStringLiteral("Destinatario");
    case 4: return QStringLiteral("Tomador");
    default: return {};
    }
}

}  // namespace

void TTx2CTe::MontarTX2CTe(TCTe& cte)
{
    cte.CTe.clear();
    m_falhaAoGuardar.clear();
    QStringList& lista = cte.CTe;
    const int id = cte.id_cte;

    QString versao;
    QString hash;
    {
        BlocoCTe cabecalho(sqlcte::CabecalhoCTe(), id);
        TQuery& c = cabecalho.q();
        if (!c.IsEmpty()) {
            versao = c.FieldByName(QStringLiteral("VERSAO_MODAL")).AsString();
            if (c.FieldByName(QStringLiteral("ENVIA_HASH")).AsInteger() == 1)
                hash = HashCSRT(c.FieldByName(QStringLiteral("ID_CSRT_RESP_TECNICO")).AsString(),
                                c.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
        }
    }
    const sqlcte::LayoutCTe layout = sqlcte::layoutCTe(versao);
    const bool novo = layout != sqlcte::LayoutCTe::Antigo;

    {
        TQuery q(kBaseCTe);
        q.SQL.SetText(sqlcte::TagsCTe(layout));
        q.ParamByName(QStringLiteral("id_cte")).SetAsInteger(id);
        if (hash.isEmpty())
            q.ParamByName(QStringLiteral("hashCSRT")).SetNull();
        else
            q.ParamByName(QStringLiteral("hashCSRT")).SetAsString(hash);
        q.Open();
        cte.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("id_3")).AsString().mid(3, 44);
        if (cte.chave_acesso.trimmed().isEmpty())
            throw Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        lista << QStringLiteral("incluirCTe");
        AdicionarCamposTX2(lista, q);
        lista << QStringLiteral("salvarCTe");
    }

    {
        BlocoCTe b(sqlcte::DocumentosNFCTe(layout), id);
        for (b.q().First(); !b.q().Eof(); b.q().Next()) {
            const QString bloco = b.q().FieldByName(QStringLiteral("mod_605")).IsNull() ? QStringLiteral("InfNFe")
                                                                                        : QStringLiteral("InfNF");
            lista << QStringLiteral("incluir") + bloco;
            AdicionarCamposTX2(lista, b.q());
            lista << QStringLiteral("salvar") + bloco;
        }
    }
    blocos(lista, QStringLiteral("InfOutros"), sqlcte::DocumentosOutrosCTe(), id);
    blocos(lista, QStringLiteral("Comp"), sqlcte::ComponentesCTe(), id);
    blocos(lista, QStringLiteral("infQ"), sqlcte::CargaCTe(), id);
    if (!novo)
        blocos(lista, QStringLiteral("seg"), sqlcte::SeguroCTe(), id);
    {
        BlocoCTe emissor(sqlcte::EmissorDocAnteriorCTe(), id);
        if (!emissor.q().IsEmpty()) {
            emissor.q().First();
            lista << QStringLiteral("incluiremiDocAnt");
            AdicionarCamposTX2(lista, emissor.q());
            blocos(lista, QStringLiteral("idDocAntEle"), sqlcte::DocAnteriorCTe(), id);
            lista << QStringLiteral("salvaremiDocAnt");
        }
    }
    blocos(lista, QStringLiteral("infCTeMultimodal"), sqlcte::MultimodalCTe(), id);
    {
        BlocoCTe b(sqlcte::ComplementosCTe(layout4OuPosterior(versao)), id);
        for (b.q().First(); !b.q().Eof(); b.q().Next()) {
            lista << QStringLiteral("incluirinfCTeComp");
            AdicionarCamposTX2(lista, b.q());
            lista << QStringLiteral("salvarinfCTeComp");
            const qint64 complemento = b.q().FieldByName(QStringLiteral("id_cte_complemento")).AsInteger();
            if (complemento > 0)
                blocos(lista, QStringLiteral("compComp"), sqlcte::ComponentesComplementoCTe(), int(complemento),
                       "id_cte_complemento");
        }
    }
    if (!novo)
        blocos(lista, QStringLiteral("valePed"), sqlcte::ValePedagioCTe(), id);
    blocosObservacao(lista, QStringLiteral("veic"), sqlcte::VeiculosCTe(layout), id);
    blocosObservacao(lista, QStringLiteral("moto"), sqlcte::MotoristasCTe(layout), id);
    adicionarEmailTomador(lista, id);

    m_falhaAoGuardar = GravarArquivoTX2CTe(cte);
    if (!m_falhaAoGuardar.isEmpty())
        m_log->exibirLog(QStringLiteral("Atenção! O TX2 não foi guardado no CTe: ") + m_falhaAoGuardar,
                         CorLog::Vermelho);
}

void TTx2CTe::adicionarEmailTomador(QStringList& lista, int idCte)
{
    BlocoCTe b(sqlcte::EmailsTomadorCTe(), idCte);
    TQuery& q = b.q();
    QStringList emails;
    bool semEmail = false;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        if (!email.isEmpty()) {
            emails << email;
            continue;
        }
        if (semEmail)
            continue;
        semEmail = true;
        const QString papel = papelTomador(int(q.FieldByName(QStringLiteral("TOMADOR_PAPEL")).AsInteger()));
        m_log->exibirLog(QStringLiteral("Email não enviado ao ") + papel, CorLog::Vermelho);
        m_log->exibirLog(QStringLiteral("Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
                         CorLog::Vermelho);
        m_log->exibirLog(papel + QStringLiteral(": ") + q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsString()
                             + QStringLiteral(" - ") + q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                         CorLog::Vermelho);
    }
    lista << QStringLiteral("emaildestinatario=") + emails.join(u',');
}

qint64 montarLoteEnvioCTe(QStringList& lista, const QString& versaoCteModal)
{
    const qint64 lote = qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIS.SQ_CTE_NUMERO_LOTE")));
    if (versaoCteModal.trimmed() == u"4.00")
        return lote;
    lista << QStringLiteral("incluirenviCTe") << QStringLiteral("idLote=") + QString::number(lote)
          << QStringLiteral("versao=") + versaoCteModal << QStringLiteral("salvarenviCTe");
    return lote;
}

QString GravarArquivoTX2CTe(const TCTe& cte)
{
    return GuardarTextoTX2(QStringLiteral("ZELVA_FIS.CTE"), QStringLiteral("ID_CTE"), cte.id_cte, cte.CTe);
}

void setarFormaEmissaoCTe(TCTe& cte, const TFormaEmissao& modo, const QString& motivoContingencia)
{
    cte.descricaoFormaEmissao = modo.descricao;
    const bool fsda = modo.codigo == 5;
    TQuery q(kBaseCTe);
    try {
        q.SQL.Add(QStringLiteral("BEGIN"));
        q.SQL.Add(QStringLiteral(
            "  UPDATE ZELVA_FIS.CTE SET CONTINGENCIA_DATA = :DATA, CONTINGENCIA_JUSTIFICATIVA = :MOTIVO,"));
        q.SQL.Add(QStringLiteral("         FORMA_EMISSAO = :FORMA WHERE ID_CTE = :ID_CTE;"));
        q.SQL.Add(QStringLiteral("  COMMIT;"));
        q.SQL.Add(QStringLiteral("END;"));
        if (fsda)
            q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(PegaDataServidor());
        else
            q.ParamByName(QStringLiteral("DATA")).SetNull();
        if (fsda && !motivoContingencia.isEmpty())
            q.ParamByName(QStringLiteral("MOTIVO")).SetAsString(motivoContingencia);
        else
            q.ParamByName(QStringLiteral("MOTIVO")).SetNull();
        q.ParamByName(QStringLiteral("FORMA")).SetAsInteger(modo.codigo);
        q.ParamByName(QStringLiteral("ID_CTE")).SetAsInteger(cte.id_cte);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Problemas ao setar a forma de Emissão do CTe! ") + QString::fromUtf8(e.what()));
    }
}

}  // namespace zelva::edoc
