// The library's own entry points: the load and unload hooks, DBSync and
// LibExit, and the boleto demonstration. The exports of the screens, the
// bank files and the printouts are defined in the units of their routines
// (host/interface/Exports.h).

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <exception>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "boletos/engine/DemonstracaoBoleto.h"
#include "boletos/layouts/DemonstracaoBoletoPDF.h"
#include "frame/Library.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"

namespace {

// Copies UTF-8 text into a caller's buffer, always terminated, cut at a
// character boundary when the buffer is short.
void writeText(const QByteArray& text, char* out, intptr_t outSize)
{
    if (out == nullptr || outSize <= 0)
        return;
    qsizetype n = std::min<qsizetype>(text.size(), qsizetype(outSize - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.constData(), std::size_t(n));
    out[n] = '\0';
}

__attribute__((constructor)) void libraryLoaded()
{
    zelva::RegistraModuloBiblioteca(reinterpret_cast<const void*>(&libraryLoaded));
    zelva::CarregaBiblioteca();
}

__attribute__((destructor)) void libraryUnloaded()
{
    zelva::DescarregaBiblioteca();
    zelva::RegistraModuloBiblioteca(nullptr);
}

}  // namespace

using namespace zelva;

ZELVA_EXPORT_FUNCTION void DBSync(intptr_t, intptr_t handle, intptr_t)
{
    zelva::DBSync(reinterpret_cast<db::Connection*>(handle));
}

ZELVA_EXPORT_FUNCTION void LibExit()
{
    zelva::LibExit();
}

// The bar code and digitable line of one boleto, for a person to compare
// with a bank's. `argumentos` is UTF-8 text, one field a line: bank, due
// date dd/mm/aaaa, amount 1234,56, nosso número, then agency, account,
// portfolio and agreement (these four may be empty or left out), then the
// PDF to write of it (none when empty), its layout (padrao, 104, 021 or
// sem-registro; empty, the bank's) and the optional parts to print
// ("comprovante", "registro", comma-separated). `saida`
// receives UTF-8 text of at most tamanhoSaida - 1 bytes, always terminated:
// the boleto's lines separated by '\n' (returns 0), or why it was refused
// (returns 1). 4096 bytes is always room enough.
ZELVA_EXPORT_FUNCTION intptr_t ex_demonstracao_boleto(const char* argumentos, char* saida, intptr_t tamanhoSaida)
{
    try {
        const QStringList campos = QString::fromUtf8(argumentos ? argumentos : "").split(u'\n');
        boletos::DadosDemonstracao dados = boletos::LerDadosDemonstracao(campos);
        const auto campo = [&campos](qsizetype i) { return i < campos.size() ? campos[i] : QString(); };
        const QStringList partes = campo(10).split(u',', Qt::SkipEmptyParts);
        dados.comprovanteEntrega = partes.contains(QStringLiteral("comprovante"));
        dados.fichaRegistro = partes.contains(QStringLiteral("registro"));
        const auto leiaute = boletos::LeiautePorNome(campo(9));
        if (leiaute == boletos::LeiauteBoleto::SemRegistro)
            dados.cobrancaRegistrada = 0;
        const QStringList linhas = boletos::DemonstracaoBoleto(dados);
        if (!campo(8).isEmpty())
            boletos::GravaDemonstracaoPDF(dados, campo(8), leiaute);
        writeText(linhas.join(u'\n').toUtf8(), saida, tamanhoSaida);
        return 0;
    } catch (const std::exception& e) {
        // Nothing may cross into the host as an exception.
        writeText(QByteArray(e.what()), saida, tamanhoSaida);
        return 1;
    }
}
