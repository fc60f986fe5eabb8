/*
 * Creates fiscal components through a factory that can be replaced while the program runs.
 * CriaComponenteKit calls whichever factory fabricaAtual holds; the initial one makes a
 * ComponenteIndisponivel, which accepts the set-up calls, answers the two folder questions and
 * throws on real work. FabricaComponenteKitScope swaps the factory and later puts the old one
 * back. That factory is shared by the whole program without a lock, so swap it only while no other
 * thread creates components.
 */
#include "edoc/kit/ComponenteKit.h"

#include <QCoreApplication>

#include "platform/core/Errors.h"
#include "platform/core/Settings.h"

namespace zelva::edoc {
namespace {

// The component until the kit arrives: it keeps what the set-up gives it
// and refuses the work with a clear message.
class ComponenteIndisponivel : public TspdComponente {
public:
    explicit ComponenteIndisponivel(TipoComponenteKit tipo) : m_tipo(tipo) {}
    TipoComponenteKit Tipo() const override { return m_tipo; }
    // The set-up calls do nothing and drop their values, so a set-up routine can run to its end
    // and the user meets the error only when real work is asked for.
    void LoadConfig(const QString&) override {}
    void SetAtualizarArquivoServidores(bool) override {}
    void SetCNPJ(const QString&) override {}
    void SetUF(const QString&) override {}
    void SetCaminhoCertificado(const QString&) override {}
    void SetSenhaCertificado(const QString&) override {}
    void SetLogotipoEmitente(const QString&) override {}
    QString GetDiretorioTemplates() override
    {
        // The folder from the settings comes before the one beside the program. Callers expect a
        // closing "/"; the default has it, and none is added here, so a configured path must bring
        // its own.
        return Settings::value(QStringLiteral("edoc"), QStringLiteral("pasta_templates"),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/Templates/"));
    }
    void ExportarDanfe(const QString&, const QString&, const QString&, const QString&) override
    {
        throw Exception(QStringLiteral("O componente fiscal ainda não está disponível nesta versão: a DANFE não pode ser "
                                       "gerada por ele."));
    }
    QString ConsultarNF(const QString&) override
    {
        // Throws rather than returning an empty text, which a caller could take for the
        // authority's answer.
        throw Exception(
            QStringLiteral("O componente fiscal ainda não está disponível nesta versão: a NF-e não pode ser "
                           "consultada por ele."));
    }

    QString EnviarCCe(const QString&, const QString&, const QString&, int, const QString&, const QString&,
                      const QString&) override
    {
        throw Exception(
            QStringLiteral("O componente fiscal ainda não está disponível nesta versão: a carta de correção "
                           "não pode ser enviada por ele."));
    }
    QString GetDiretorioXmlDestinatario() override
    {
        return Settings::value(QStringLiteral("edoc"), QStringLiteral("pasta_xml_destinatario"),
                               QCoreApplication::applicationDirPath() + QStringLiteral("/XmlDestinatario/"));
    }
    void ExportarCCe(const QString&, const QString&) override { indisponivelCCe(); }
    void ImprimirCCe(const QString&, int) override { indisponivelCCe(); }
    void SetConfiguracaoEmail(const TConfiguracaoEmailKit&) override {}
    QString InutilizarNF(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&,
                         const QString&, const QString&) override
    {
        throw Exception(
            QStringLiteral("O componente fiscal ainda não está disponível nesta versão: a numeração não pode ser "
                           "inutilizada por ele."));
    }
    void EnviarNotaDestinatarioAnexos(const QString&, const QString&) override
    {
        throw Exception(
            QStringLiteral("O componente fiscal ainda não está disponível nesta versão: o e-mail não pode ser "
                           "enviado por ele."));
    }

private:
    // Shared by exporting and printing the letter, so both fail with the same message.
    [[noreturn]] static void indisponivelCCe()
    {
        throw Exception(
            QStringLiteral("O componente fiscal ainda não está disponível nesta versão: a carta de correção "
                           "não pode ser impressa por ele."));
    }

    TipoComponenteKit m_tipo;
};

FabricaComponenteKit& fabricaAtual()
{
    // Built on the first call, so it is ready even for code that runs before main. It is returned
    // by reference because the scope class replaces the stored factory itself.
    static FabricaComponenteKit fabrica = [](TipoComponenteKit tipo) -> std::unique_ptr<TspdComponente> {
        return std::make_unique<ComponenteIndisponivel>(tipo);
    };
    return fabrica;
}

}  // namespace

// An empty factory put in force makes this call throw std::bad_function_call.
std::unique_ptr<TspdComponente> CriaComponenteKit(TipoComponenteKit tipo) { return fabricaAtual()(tipo); }

FabricaComponenteKitScope::FabricaComponenteKitScope(FabricaComponenteKit fabrica)
    : m_anterior(std::exchange(fabricaAtual(), std::move(fabrica)))
{
}

// Scopes must end in the reverse order of their creation. If A starts, then B, and A ends first,
// B's later end would put A's factory back in force. Components already made are not affected, as
// their callers own them.
FabricaComponenteKitScope::~FabricaComponenteKitScope() { fabricaAtual() = std::move(m_anterior); }

}  // namespace zelva::edoc
