#pragma once

#include <functional>
#include <memory>

#include <QString>

// The fiscal-document component kit as the set-up routines and the kit
// manager speak to it: one component per document kind, which loads its
// configuration, receives the company's CNPJ, state, certificate and logo,
// and exports the DANFE of a note. The kit itself comes with the kit
// manager; until then the components made here keep their set-up and
// refuse the work.
namespace zelva::edoc {

enum class TipoComponenteKit { NFe, CTe, MDFe, NFCe };

// The kit's e-mail of a document to its addressee, set before each send.
struct TConfiguracaoEmailKit {
    QString servidorSmtp;
    int porta = 0;
    bool autenticacao = true;
    int timeoutMs = 60000;
    int tentativas = 2;
    bool tlsObrigatorio = true;
    QString remetente;
    QString usuario;
    QString senha;
    QString destinatario;
    QString cc;
    QString cco;
    QString assunto;
    QString mensagem;
};

class TspdComponente {
public:
    virtual ~TspdComponente() = default;
    [[nodiscard]] virtual TipoComponenteKit Tipo() const = 0;
    // The kit's own configuration file, loaded whole.
    virtual void LoadConfig(const QString& arquivo) = 0;
    // Whether the kit updates its list of the authority's servers by itself.
    virtual void SetAtualizarArquivoServidores(bool atualizar) = 0;
    virtual void SetCNPJ(const QString& cnpj) = 0;
    virtual void SetUF(const QString& uf) = 0;
    virtual void SetCaminhoCertificado(const QString& caminho) = 0;
    virtual void SetSenhaCertificado(const QString& senha) = 0;
    // The issuer's logo on the printed document (the DANFE, DACTE, DAMDFE or
    // DANFCE settings of the component).
    virtual void SetLogotipoEmitente(const QString& arquivo) = 0;
    // The folder of the kit's report templates, ending with "/".
    [[nodiscard]] virtual QString GetDiretorioTemplates() = 0;
    // The DANFE of the note's XML as a PDF file, with the report template.
    virtual void ExportarDanfe(const QString& tipo, const QString& xml, const QString& arquivo, const QString& modelo) = 0;
    // The authority's answer about the note of the access key, with the
    // events registered for it (its procEventoNFe).
    [[nodiscard]] virtual QString ConsultarNF(const QString& chave) = 0;

    // A correction letter of the note: the authority's answer. The event's
    // XML lands in GetDiretorioXmlDestinatario() as key + "-cce.xml".
    [[nodiscard]] virtual QString EnviarCCe(const QString& chave, const QString& correcao, const QString& fuso,
                                            int sequencia, const QString& lote, const QString& orgao,
                                            const QString& dataHora) = 0;
    // The folder of the addressee's XML files, ending with "/".
    [[nodiscard]] virtual QString GetDiretorioXmlDestinatario() = 0;
    // The letter of the XML text as a PDF file.
    virtual void ExportarCCe(const QString& xml, const QString& arquivoPdf) = 0;
    // The letter of the XML file as a PDF beside it (its name with ".pdf").
    virtual void ImprimirCCe(const QString& arquivoXml, int copias) = 0;
    virtual void SetConfiguracaoEmail(const TConfiguracaoEmailKit& configuracao) = 0;
    // Voids the range of numbers of the series at the authority (an empty
    // aNotaID lets the kit form the voiding's id): the authority's answer.
    [[nodiscard]] virtual QString InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF,
                                               const QString& aModelo, const QString& aSerie, const QString& aNFIni,
                                               const QString& aNFFin, const QString& aJustificativa) = 0;
    virtual void EnviarNotaDestinatarioAnexos(const QString& arquivoPdf, const QString& arquivoXml) = 0;
};

// The kit's class names, as its callers know them.
using TspdNFe = TspdComponente;
using TspdCTe = TspdComponente;
using TspdMDFe = TspdComponente;
using TspdNFCe = TspdComponente;

// A new component of the kind, from the factory in force.
[[nodiscard]] std::unique_ptr<TspdComponente> CriaComponenteKit(TipoComponenteKit tipo);

using FabricaComponenteKit = std::function<std::unique_ptr<TspdComponente>(TipoComponenteKit)>;

// Puts a factory of components in force for its own life (a test's
// recording components), then the previous one again.
class FabricaComponenteKitScope {
public:
    explicit FabricaComponenteKitScope(FabricaComponenteKit fabrica);
    ~FabricaComponenteKitScope();
    FabricaComponenteKitScope(const FabricaComponenteKitScope&) = delete;
    FabricaComponenteKitScope& operator=(const FabricaComponenteKitScope&) = delete;

private:
    FabricaComponenteKit m_anterior;
};

}  // namespace zelva::edoc
