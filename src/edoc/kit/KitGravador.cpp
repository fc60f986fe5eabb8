/*
 * Plays the fiscal component without reaching a tax service: calls become lines of text in a
 * KitGravador, and answers come from fields set there beforehand. The factory's components all
 * refer to the same KitGravador, so their calls interleave in the order they were made. Some calls
 * also leave files, such as one-page PDFs and the event XML of a correction letter. As the
 * components hold a reference, the KitGravador must outlive the factory and the components it
 * made.
 */
#include "edoc/kit/KitGravador.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include "platform/core/Errors.h"

namespace zelva::edoc {
namespace {

// These names open the entries of chamadas and senhas, so changing one changes the text a test has
// to compare with.
QString nomeTipo(TipoComponenteKit tipo)
{
    switch (tipo) {
    case TipoComponenteKit::NFe: return QStringLiteral("NFe");
    case TipoComponenteKit::CTe: return QStringLiteral("CTe");
    case TipoComponenteKit::MDFe: return QStringLiteral("MDFe");
    case TipoComponenteKit::NFCe: return QStringLiteral("NFCe");
    }
    return {};
}

// Keeps only its kind; what it records and answers lives in the kit, so the entries remain after
// the component is destroyed.
class ComponenteGravador : public TspdComponente {
public:
    ComponenteGravador(TipoComponenteKit tipo, KitGravador& kit) : m_tipo(tipo), m_kit(kit) {}
    TipoComponenteKit Tipo() const override { return m_tipo; }
    void LoadConfig(const QString& arquivo) override { grava(QStringLiteral("LoadConfig"), arquivo); }
    void SetAtualizarArquivoServidores(bool atualizar) override
    {
        grava(QStringLiteral("SetAtualizarArquivoServidores"), atualizar ? QStringLiteral("true") : QStringLiteral("false"));
    }
    void SetCNPJ(const QString& cnpj) override { grava(QStringLiteral("SetCNPJ"), cnpj); }
    void SetUF(const QString& uf) override { grava(QStringLiteral("SetUF"), uf); }
    void SetCaminhoCertificado(const QString& caminho) override { grava(QStringLiteral("SetCaminhoCertificado"), caminho); }
    void SetSenhaCertificado(const QString& senha) override
    {
        // A password of six characters is listed as "6 caracteres"; its full text goes only to
        // senhas, where a test can compare it.
        grava(QStringLiteral("SetSenhaCertificado"), QStringLiteral("%1 caracteres").arg(senha.size()));
        m_kit.senhas << nomeTipo(m_tipo) + u'=' + senha;
    }
    void SetLogotipoEmitente(const QString& arquivo) override { grava(QStringLiteral("SetLogotipoEmitente"), arquivo); }
    // Leaves no entry in chamadas, so reading the folder does not disturb the recorded order of
    // calls.
    QString GetDiretorioTemplates() override { return m_kit.pastaTemplates; }
    void ExportarDanfe(const QString& tipo, const QString& xml, const QString& arquivo, const QString& modelo) override
    {
        // Recorded before the failure is raised, so a refused attempt also shows in the list. The
        // XML itself is left out of the entry.
        grava(QStringLiteral("ExportarDanfe"), tipo + QStringLiteral(", ") + arquivo + QStringLiteral(", ") + modelo);
        if (!m_kit.falhaDanfe.isEmpty())
            throw Exception(m_kit.falhaDanfe);
        QPdfWriter pdf(arquivo);
        QPainter pintor(&pdf);
        // The page carries the length of the XML, not its content: 5000 characters print as "DANFE
        // 5000".
        pintor.drawText(QPointF(200, 200), QStringLiteral("DANFE ") + QString::number(xml.size()));
    }
    QString ConsultarNF(const QString& chave) override
    {
        grava(QStringLiteral("ConsultarNF"), chave);
        if (!m_kit.falhaConsulta.isEmpty())
            throw Exception(m_kit.falhaConsulta);
        // Needed before the lines below, since takeFirst and front require a list that is not
        // empty.
        if (m_kit.respostasConsulta.isEmpty())
            return {};
        // With answers A and B, the first call takes A out of the list and later calls all get B.
        // The list belongs to the kit, so components share its progress.
        return m_kit.respostasConsulta.size() > 1 ? m_kit.respostasConsulta.takeFirst()
                                                  : m_kit.respostasConsulta.front();
    }

    QString EnviarCCe(const QString& chave, const QString& correcao, const QString& fuso, int sequencia,
                      const QString& lote, const QString& orgao, const QString& dataHora) override
    {
        grava(QStringLiteral("EnviarCCe"),
              QStringList{chave, correcao, fuso, QString::number(sequencia), lote, orgao, dataHora}.join(
                  QStringLiteral(", ")));
        // Both the XML and the folder must be set for a file to appear. The folder is joined as it
        // stands, so it must end with a bar; the answer is returned whether or not the file could
        // be opened.
        if (!m_kit.xmlCCe.isEmpty() && !m_kit.pastaXmlDestinatario.isEmpty()) {
            QFile xml(m_kit.pastaXmlDestinatario + chave + QStringLiteral("-cce.xml"));
            if (xml.open(QIODevice::WriteOnly | QIODevice::Truncate))
                xml.write(m_kit.xmlCCe.toUtf8());
        }
        return m_kit.respostaCCe;
    }
    QString GetDiretorioXmlDestinatario() override { return m_kit.pastaXmlDestinatario; }
    void ExportarCCe(const QString& xml, const QString& arquivoPdf) override
    {
        grava(QStringLiteral("ExportarCCe"), QString::number(xml.size()) + QStringLiteral(", ") + arquivoPdf);
        pdfDeTeste(arquivoPdf, QStringLiteral("CC-e ") + QString::number(xml.size()));
    }
    void ImprimirCCe(const QString& arquivoXml, int copias) override
    {
        grava(QStringLiteral("ImprimirCCe"), arquivoXml + QStringLiteral(", ") + QString::number(copias));
        QString pdf = arquivoXml;
        // The page goes beside the XML, "x-cce.xml" giving "x-cce.pdf". The name must end in
        // ".xml": another ending is left as it is, and the PDF would go to that very path.
        pdf.replace(QRegularExpression(QStringLiteral("\\.xml$")), QStringLiteral(".pdf"));
        pdfDeTeste(pdf, QStringLiteral("CC-e"));
    }
    void SetConfiguracaoEmail(const TConfiguracaoEmailKit& configuracao) override
    {
        grava(QStringLiteral("SetConfiguracaoEmail"),
              QStringList{configuracao.servidorSmtp, QString::number(configuracao.porta), configuracao.usuario,
                          QStringLiteral("%1 caracteres").arg(configuracao.senha.size()),
                          configuracao.tlsObrigatorio ? QStringLiteral("TLS") : QStringLiteral("sem TLS"),
                          configuracao.destinatario}
                  .join(QStringLiteral(", ")));
        // A copy is stored, so the password can be replaced by its length without touching the
        // caller's settings.
        TConfiguracaoEmailKit guardada = configuracao;
        guardada.senha = QStringLiteral("%1 caracteres").arg(configuracao.senha.size());
        m_kit.emails << guardada;
    }
    void EnviarNotaDestinatarioAnexos(const QString& arquivoPdf, const QString& arquivoXml) override
    {
        grava(QStringLiteral("EnviarNotaDestinatarioAnexos"), arquivoPdf + QStringLiteral(", ") + arquivoXml);
    }
    QString InutilizarNF(const QString& aNotaID, const QString& aAno, const QString& aCNPJCPF, const QString& aModelo,
                         const QString& aSerie, const QString& aNFIni, const QString& aNFFin,
                         const QString& aJustificativa) override
    {
        // The arguments keep the order of the signature. Commas inside them are not escaped, so an
        // entry is better compared whole than split.
        grava(QStringLiteral("InutilizarNF"),
              QStringList{aNotaID, aAno, aCNPJCPF, aModelo, aSerie, aNFIni, aNFFin, aJustificativa}.join(
                  QStringLiteral(", ")));
        return m_kit.respostaInutilizacao;
    }

private:
    static void pdfDeTeste(const QString& arquivo, const QString& texto)
    {
        QPdfWriter pdf(arquivo);
        // Declared after pdf and therefore destroyed first, which ends the painting before the
        // writer goes.
        QPainter pintor(&pdf);
        pintor.drawText(QPointF(200, 200), texto);
    }

    // The class adds to chamadas only through here, which gives the entries one shape; nothing
    // here empties the list between runs.
    void grava(const QString& chamada, const QString& argumento)
    {
        m_kit.chamadas << nomeTipo(m_tipo) + u'.' + chamada + u'(' + argumento + u')';
    }

    TipoComponenteKit m_tipo;
    KitGravador& m_kit;
};

}  // namespace

FabricaComponenteKit KitGravador::fabrica()
{
    // The lambda holds the address of this object, so a factory taken before the KitGravador is
    // copied or moved still records into the first one.
    return [this](TipoComponenteKit tipo) -> std::unique_ptr<TspdComponente> {
        return std::make_unique<ComponenteGravador>(tipo, *this);
    };
}

}  // namespace zelva::edoc
