/*
 * Reads a company's e-document settings in one statement and builds what a request to the document
 * server needs: scheme, base address and session cookie. The reader copies the row into a plain
 * struct, whose host, port, group, user and password are what the address and cookie builders
 * take. Those two builders only join text and touch neither the database nor the settings. The
 * scheme alone comes from the installation's settings instead of the company's row.
 */
#include "frame/EdocParametros.h"

#include "platform/core/Settings.h"
#include "platform/database/Query.h"

namespace zelva {

// The parameter row and the company row must both exist for a result. Defaults for null numbers
// are set in the statement with NVL, and every member is assigned from the row, so the struct's
// initial values do not survive a successful read; a changed default must be changed in both
// places.
std::optional<TParametrosEdocEmpresa> LerParametrosEdocEmpresa(double codigoEmpresa)
{
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.Add(QStringLiteral("SELECT E.CODIGO_EMPRESA, E.UF, ZELVA.SO_NUMERO(E.CGC) CNPJ, E.CGC, E.CIDADE, E.TIPO_PESSOA,"));
    q.SQL.Add(QStringLiteral("       P.MENSAGEIRO, P.CAMINHO_CERTIFICADO, P.SENHA_CERTIFICADO, P.ARQUIVO_LOGO,"));
    q.SQL.Add(QStringLiteral("       P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA, P.EDOC_DELIMITADOR,"));
    q.SQL.Add(QStringLiteral("       P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA, P.IMPRESSORAS_EDOC, P.VERSAO_CTE_MODAL,"));
    q.SQL.Add(QStringLiteral("       P.VERSAO_XML,"));
    // The listed states give SVC-AN and any other value, null included, falls to SVC-RS: SP yields
    // SVC-AN, PR yields SVC-RS.
    q.SQL.Add(QStringLiteral("       CASE WHEN E.UF IN ('AC', 'AL', 'AP', 'DF', 'ES', 'MG', 'PB', 'RJ', 'RN', 'RO', 'RR', 'RS',"));
    q.SQL.Add(QStringLiteral("                          'SC', 'SE', 'SP', 'TO') THEN 'SVC-AN' ELSE 'SVC-RS' END SVC,"));
    q.SQL.Add(QStringLiteral("       NVL(P.QTD_DIAS_NOTIFICACAO, 50) QTD_DIAS_NOTIFICACAO,"));
    q.SQL.Add(QStringLiteral("       NVL(PF.ENVIAR_EMAIL_BOLETO, 0) ENVIAR_EMAIL_BOLETO,"));
    q.SQL.Add(QStringLiteral("       NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2) IDENTIFICACAO_AMBIENTE_NFE,"));
    q.SQL.Add(QStringLiteral("       P.ID_CSRT_RESP_TECNICO, NVL(P.ENVIA_HASH_RESP_TECNICO, 0) ENVIA_HASH_RESP_TECNICO,"));
    q.SQL.Add(QStringLiteral("       NVL(P.ATIVA_CONTROLE_EPEC, 0) ATIVA_CONTROLE_EPEC,"));
    q.SQL.Add(QStringLiteral("       NVL(P.CONTROLE_EPEC_INTERVALO, 0) CONTROLE_EPEC_INTERVALO"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_NFE.PARAMETROS P, ZELVA_FIS.EMPRESA E, ZELVA_FIN.PARAMETROS PF"));
    q.SQL.Add(QStringLiteral(" WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    // Outer join: a company without a finance row still gets its settings, and the NVL above turns
    // the absent ENVIAR_EMAIL_BOLETO into 0.
    q.SQL.Add(QStringLiteral("   AND PF.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA"));
    q.SQL.Add(QStringLiteral("   AND P.CODIGO_EMPRESA = :P_CODIGO_EMPRESA"));
    q.ParamByName(QStringLiteral("P_CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    // Both helpers read the current row through a reference to q, so they serve only inside this
    // function; the names must match the statement's columns or aliases, such as CNPJ and SVC.
    const auto texto = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsString(); };
    const auto numero = [&q](const char* campo) { return q.FieldByName(QLatin1String(campo)).AsInteger(); };
    TParametrosEdocEmpresa p;
    p.codigoEmpresa = numero("CODIGO_EMPRESA");
    p.mensageiro = texto("MENSAGEIRO");
    p.uf = texto("UF");
    p.cnpj = texto("CNPJ");
    p.cgc = texto("CGC");
    p.cidade = texto("CIDADE");
    p.tipoPessoa = texto("TIPO_PESSOA");
    p.caminhoCertificado = texto("CAMINHO_CERTIFICADO");
    p.senhaCertificado = texto("SENHA_CERTIFICADO");
    p.arquivoLogo = texto("ARQUIVO_LOGO");
    p.host = texto("EDOC_HOST");
    p.porta = texto("EDOC_PORTA");
    p.grupo = texto("EDOC_GRUPO");
    p.usuario = texto("EDOC_USUARIO");
    p.senha = texto("EDOC_SENHA");
    p.delimitador = texto("EDOC_DELIMITADOR");
    p.serieScan = texto("EDOC_SERIE_SCAN");
    p.motivosContingencia = texto("EDOC_MOTIVOS_CONTINGENCIA");
    p.impressorasEdoc = texto("IMPRESSORAS_EDOC");
    p.versaoCteModal = texto("VERSAO_CTE_MODAL");
    p.versaoXml = texto("VERSAO_XML");
    p.svc = texto("SVC");
    p.qtdDiasNotificacao = numero("QTD_DIAS_NOTIFICACAO");
    p.enviarEmailBoleto = numero("ENVIAR_EMAIL_BOLETO");
    p.identificacaoAmbiente = numero("IDENTIFICACAO_AMBIENTE_NFE");
    p.idCsrtRespTecnico = texto("ID_CSRT_RESP_TECNICO");
    p.enviaHashRespTecnico = numero("ENVIA_HASH_RESP_TECNICO");
    p.ativaControleEpec = numero("ATIVA_CONTROLE_EPEC");
    p.controleEpecIntervalo = numero("CONTROLE_EPEC_INTERVALO");
    return p;
}

QString EsquemaServidorEdoc()
{
    return Settings::value(QStringLiteral("edoc"), QStringLiteral("esquema"), QStringLiteral("https"));
}

QString EnderecoServidorEdoc(const QString& host, const QString& porta, const QString& esquema)
{
    const QString h = host.trimmed();
    const QString proprio = esquema.trimmed().isEmpty() ? QStringLiteral("https") : esquema.trimmed().toLower();
    const QString base = h.startsWith(QStringLiteral("http"), Qt::CaseInsensitive) ? h : proprio + QStringLiteral("://") + h;
    return base + u':' + porta.trimmed();
}

// The values go in as given, in this fixed order. The result contains the account's password, so
// the struct's rule of memory only applies to it too.
QString CookieManagerEdoc(const QString& cnpj, const QString& grupo, const QString& usuario, const QString& senha)
{
    return QStringLiteral("ManagerAPIWeb=cnpj=") + cnpj + QStringLiteral("&grupo=") + grupo + QStringLiteral("&usuario=")
           + usuario + QStringLiteral("&senha=") + senha + u';';
}

}  // namespace zelva
