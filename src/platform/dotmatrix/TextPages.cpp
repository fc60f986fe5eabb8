#include "platform/dotmatrix/TextPages.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Ansi.h"

namespace zelva {
namespace {

constexpr char kEsc = '\x1B';
constexpr char kFormFeed = '\x0C';
constexpr char kCondensedOn = '\x0F';   // SI
constexpr char kCondensedOff = '\x12';  // DC2

// A text placed before the first column starts at it: nothing printed is
// lost to the margin.
int colunaReal(int coluna) { return std::max(coluna, 1); }

int ultimaLinha(const PaginaTexto& pagina)
{
    int ultima = 0;
    for (const TextoPagina& t : pagina.textos)
        ultima = std::max(ultima, t.linha);
    return ultima;
}

// The highest pitch in the set wins: comp17 with comp12 gives 17. Bold alone leaves the standard
// pitch.
int pitchDoTexto(const TextoPagina& t, TTamanhoFonte padrao)
{
    if (t.fontes.Contains(comp20))
        return 20;
    if (t.fontes.Contains(comp17))
        return 17;
    if (t.fontes.Contains(comp12))
        return 12;
    return CaracteresPorPolegada(padrao);
}

// Pica or elite, condensed or not: the printer's four pitches.
QByteArray selecionaPitch(int cpi)
{
    const bool elite = cpi == 12 || cpi == 20;
    const bool condensado = cpi == 17 || cpi == 20;
    return QByteArray() + kEsc + (elite ? 'M' : 'P') + (condensado ? kCondensedOn : kCondensedOff);
}

}  // namespace

int CaracteresPorPolegada(TTamanhoFonte tamanho)
{
    switch (tamanho) {
    case S12cpp: return 12;
    case S17cpp: return 17;
    case S20cpp: return 20;
    case S10cpp: break;
    }
    return 10;
}

QStringList LinhasDaPagina(const PaginaTexto& pagina, const FormatoPagina& formato)
{
    QStringList linhas(std::max(formato.linhas, ultimaLinha(pagina)));
    for (const TextoPagina& t : pagina.textos) {
        if (t.linha < 1 || t.texto.isEmpty())
            continue;
        QString& linha = linhas[t.linha - 1];
        const int inicio = colunaReal(t.coluna) - 1;
        // replace does nothing at a position past the end, so the line is padded first: a
        // 10-character text at column 68 starts at index 67 and needs 77 characters.
        if (linha.size() < inicio + t.texto.size())
            linha = linha.leftJustified(inicio + t.texto.size(), u' ');
        linha.replace(inicio, t.texto.size(), t.texto);
    }
    for (QString& linha : linhas) {
        qsizetype fim = linha.size();
        while (fim > 0 && linha[fim - 1] == u' ')
            --fim;
        linha.truncate(fim);
    }
    return linhas;
}

QByteArray TextoDasPaginas(const std::vector<PaginaTexto>& paginas, const FormatoPagina& formato)
{
    QByteArray saida;
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            saida += kFormFeed;
        for (const QString& linha : LinhasDaPagina(paginas[i], formato))
            saida += toWindows1252(linha) + "\r\n";
    }
    return saida;
}

QByteArray FluxoImpressora(const std::vector<PaginaTexto>& paginas, const FormatoPagina& formato)
{
    const int padrao = CaracteresPorPolegada(formato.tamanhoPadrao);
    QByteArray saida;
    saida += kEsc;
    saida += '@';
    saida += kEsc;
    saida += formato.linhasPorPolegada == Oito ? '0' : '2';
    // The form length, so that a form feed reaches the next form's top.
    saida += kEsc;
    saida += 'C';
    // The length travels as one byte from 1 to 127; a 0 there would make ESC/P read the next byte
    // as a length in inches.
    saida += char(std::clamp(formato.linhas, 1, 127));
    saida += selecionaPitch(padrao);
    for (const PaginaTexto& pagina : paginas) {
        std::vector<TextoPagina> textos;
        std::copy_if(pagina.textos.begin(), pagina.textos.end(), std::back_inserter(textos),
                     [](const TextoPagina& t) { return t.linha >= 1 && !t.texto.isEmpty(); });
        // Stable, so texts at the same place strike in the order they were printed. Columns 0 and
        // 1 count as the same place.
        std::stable_sort(textos.begin(), textos.end(), [](const TextoPagina& a, const TextoPagina& b) {
            return a.linha != b.linha ? a.linha < b.linha : colunaReal(a.coluna) < colunaReal(b.coluna);
        });
        auto t = textos.begin();
        // Lines without texts still send CR LF to advance the paper; after the last used line the
        // form feed covers the rest.
        for (int linha = 1; linha <= ultimaLinha(pagina); ++linha) {
            for (; t != textos.end() && t->linha == linha; ++t) {
                // ESC $: the absolute position in sixtieths of an inch.
                const int posicao = ((colunaReal(t->coluna) - 1) * 60 + padrao / 2) / padrao;
                saida += kEsc;
                saida += '$';
                // Low byte first: column 68 at 12 per inch is 67 * 60 / 12 = 335 sixtieths, sent
                // as 79 and 1.
                saida += char(posicao % 256);
                saida += char(posicao / 256);
                const int cpi = pitchDoTexto(*t, formato.tamanhoPadrao);
                if (cpi != padrao)
                    saida += selecionaPitch(cpi);
                if (t->fontes.Contains(negrito))
                    saida += QByteArray() + kEsc + 'E';
                saida += toWindows1252(t->texto);
                if (t->fontes.Contains(negrito))
                    saida += QByteArray() + kEsc + 'F';
                // Weight and pitch go back after each text, because the next one sends codes only
                // where it differs from the standard type.
                if (cpi != padrao)
                    saida += selecionaPitch(padrao);
            }
            saida += "\r\n";
        }
        saida += kFormFeed;
    }
    return saida;
}

}  // namespace zelva
