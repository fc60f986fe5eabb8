/*
 * Gathers texts by line and column into pages and, at closing, sends them to a file, the printer
 * queue or a preview. Abrir starts the job, the Imp calls and Novapagina fill it, and Fechar hands
 * it over; writing outside an open job raises. Fechar reads page size and destination at that
 * moment, so changes made while the job is open still count.
 */
#include "platform/dotmatrix/RDprint.h"

#include <QSaveFile>

#include "platform/core/Errors.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/dotmatrix/U_RDprint_Preview.h"
#include "platform/dotmatrix/U_RDprint_Setup.h"
#include "platform/ui/Dialogs.h"

namespace zelva {
namespace {

void gravaArquivo(const QString& caminho, const QByteArray& conteudo)
{
    if (caminho.trimmed().isEmpty())
        throw Exception(QStringLiteral("Impressão em arquivo sem o nome do arquivo."));
    // The new content replaces the target only on commit, so a failure before it leaves an
    // existing file as it was.
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                        + arquivo.errorString());
}

}  // namespace

void ImprimePaginas(const std::vector<PaginaTexto>& paginas, const FormatoPagina& formato, const QString& titulo)
{
    const QueueOutcome envio = SendTextToRawQueue(FluxoImpressora(paginas, formato), QStringLiteral("impressao.prn"));
    if (!envio.accepted)
        throw Exception(QStringLiteral("A impressora não aceitou a impressão \"") + titulo + QStringLiteral("\": ")
                        + envio.message);
}

FormatoPagina TRDprint::Formato() const
{
    return {TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP, FonteTamanhoPadrao};
}

void TRDprint::Abrir()
{
    // One empty page from the start keeps back() valid in ImpF.
    m_paginas.assign(1, PaginaTexto{});
    m_aberto = true;
    m_cancelado = false;
}

bool TRDprint::Setup()
{
    bool confirmado = false;
    if (OnSetup) {
        confirmado = OnSetup(*this);
    } else {
        TF_RDprint_Setup dialogo(*this);
        confirmado = ShowModal(dialogo) == mrOk;
        if (confirmado)
            dialogo.Aplica();
    }
    // The last answer counts: a set-up confirmed after a cancelled one lets the job go out again.
    m_cancelado = !confirmado;
    return confirmado;
}

void TRDprint::exigeAberto() const
{
    if (!m_aberto)
        throw Exception(QStringLiteral("Impressão matricial: o trabalho não foi aberto."));
}

void TRDprint::Imp(int linha, int coluna, const QString& texto) { ImpF(linha, coluna, texto, {}); }

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFontes fontes)
{
    exigeAberto();
    m_paginas.back().textos.push_back({linha, coluna, texto, fontes});
}

void TRDprint::Novapagina()
{
    exigeAberto();
    m_paginas.emplace_back();
}

void TRDprint::Fechar()
{
    if (!m_aberto)
        return;
    // Closed before anything is sent, so an exception below leaves no open job, and a second call
    // returns at once.
    m_aberto = false;
    if (m_cancelado)
        return;
    switch (Destino) {
    case diArquivo: gravaArquivo(Arquivo, TextoDasPaginas(m_paginas, Formato())); break;
    case diImpressora: ImprimePaginas(m_paginas, Formato(), Titulo); break;
    case diVisualizacao: {
        TF_RDprint_Preview visualizacao(m_paginas, Formato(), Titulo);
        (void)ShowModal(visualizacao);
        break;
    }
    }
}

}  // namespace zelva
