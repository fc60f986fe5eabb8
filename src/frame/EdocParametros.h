#pragma once

#include <optional>

#include <QString>

namespace zelva {

// A company's e-document settings: its row of ZELVA_NFE.PARAMETROS with
// what the fiscal screens read of its ZELVA_FIS.EMPRESA and
// ZELVA_FIN.PARAMETROS. The one reader of them: the registry's look-ups,
// the manager factory, the kit set-up and the server connection all start
// here. The two passwords (the server account's and the certificate's)
// live in the row and, once read, in memory only: no log, message or file
// receives them.
struct TParametrosEdocEmpresa {
    int codigoEmpresa = 0;
    QString mensageiro;  // as stored: "M" chooses the document server, anything else the kit
    QString uf;
    QString cnpj;  // digits only
    QString cgc;   // as registered, with its punctuation
    QString cidade;
    QString tipoPessoa;
    QString caminhoCertificado;
    QString senhaCertificado;
    QString arquivoLogo;
    // The document server: address, account and the delimiter of its
    // answers' fields; empty when not set.
    QString host;
    QString porta;
    QString grupo;
    QString usuario;
    QString senha;
    QString delimitador;
    QString serieScan;
    QString motivosContingencia;
    QString impressorasEdoc;
    QString versaoCteModal;
    QString versaoXml;
    // The virtual contingency service of the company's state: "SVC-AN" or
    // "SVC-RS".
    QString svc;
    int qtdDiasNotificacao = 50;
    int enviarEmailBoleto = 0;
    int identificacaoAmbiente = 2;  // 1 production, 2 homologation
    QString idCsrtRespTecnico;
    int enviaHashRespTecnico = 0;
    int ativaControleEpec = 0;
    int controleEpecIntervalo = 0;
};

// The settings of the company, or nothing when it has no parameter row.
// Database errors reach the caller.
[[nodiscard]] std::optional<TParametrosEdocEmpresa> LerParametrosEdocEmpresa(double codigoEmpresa);

// The scheme the installation reaches its document server by: the setting
// [edoc] esquema, "https" unless told. The account travels in every
// request, so plain "http" is for a server on this machine (the net layer
// refuses it anywhere but 127.0.0.1).
[[nodiscard]] QString EsquemaServidorEdoc();

// The e-document server's base address: the host as written when it names
// its scheme, else with the given scheme (HTTPS when empty), with the port
// after a colon.
[[nodiscard]] QString EnderecoServidorEdoc(const QString& host, const QString& porta,
                                           const QString& esquema = QStringLiteral("https"));

// The server's session cookie, "ManagerAPIWeb=cnpj=...&grupo=...&usuario=
// ...&senha=...;", as every request of the company carries it.
[[nodiscard]] QString CookieManagerEdoc(const QString& cnpj, const QString& grupo, const QString& usuario,
                                        const QString& senha);

}  // namespace zelva
