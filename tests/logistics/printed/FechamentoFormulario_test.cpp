#include "logistics/printed/FechamentoFormulario.h"

#include <gtest/gtest.h>

#include "logistics/printed/FormulariosTeste.h"
#include "support/QtPrinters.h"

namespace zelva::formularios {
namespace {

// A note of two consignees in two cities, as the screen gathers it.
DadosFechamento dados()
{
    DadosFechamento d;
    d.notas = QStringLiteral("4711");
    d.serie = QStringLiteral("2");
    d.totalPeso = 6350.75;
    d.totalQuantidade = 195;
    d.grau1 = QStringLiteral("4");
    d.grau2 = QStringLiteral("GRAUS");
    d.pontoEmbarque = QStringLiteral("São Paulo - SP");
    d.remetente = d.embarcador = QStringLiteral("Comercial Ipê Amarelo Ltda");
    d.cidadeNota = QStringLiteral("São Paulo");
    d.estabelecimentoOrigemNota = QStringLiteral("Ipê Amarelo");
    d.destino = QStringLiteral("Londrina - PR");
    d.consignatarioIni = QStringLiteral("Casa de Carnes Pampa S.A.");
    d.cidadeGerenciador = QStringLiteral("Campinas");
    d.nomeEmpresaGerenciador = QStringLiteral("Frigorífico Ipê Amarelo Unidade Campinas Ltda");
    d.meioTransporte = QStringLiteral("CAMINHÃO FRIGORÍFICO");
    d.sif = QStringLiteral("2918");
    d.horaLacre = EncodeTime(14, 30, 0);
    d.numeroLacre = QStringLiteral("LC-88213");
    d.vias = 3;
    d.hoje = EncodeDate(2026, 12, 15);
    d.emissao = EncodeDate(2026, 12, 14);
    return d;
}

// The page the block prints on, as the printer lays it: one character a
// column, lines without their trailing blanks.
QByteArray grade(const std::vector<TextoPagina>& textos)
{
    PaginaTexto pagina;
    pagina.textos = textos;
    return LinhasDaPagina(pagina, {44, 142, Seis, S17cpp}).join(u'\n').toUtf8() + '\n';
}

struct Conjunto {
    const char* fixture;
    bool metodoC;
    bool dadosEmpresa;
    bool diversos;
};

TEST(FechamentoFormulario, TheCertificateBlockInBothColumnSetsWithAndWithoutTheCompany)
{
    const Conjunto conjuntos[] = {
        {"certificado-metodo-c-empresa.txt", true, true, true},
        {"certificado-metodo-c.txt", true, false, false},
        {"certificado-empresa.txt", false, true, false},
        {"certificado.txt", false, false, true},
    };
    for (const Conjunto& c : conjuntos) {
        DadosFechamento d = dados();
        d.metodoC = c.metodoC;
        d.dadosEmpresa = c.dadosEmpresa;
        d.imprimeDiversos = c.diversos;
        const QString nome = QString::fromLatin1(c.fixture);
        EXPECT_EQ(test::comparaComFixture(nome, grade(TotaisCertificadoSanitario(d))), QStringLiteral("igual"))
            << c.fixture;
    }
}

// The date is in the normal type, everything else in 17 characters per
// inch, each at the block's column plus Col.
TEST(FechamentoFormulario, ColMovesEveryTextAndOnlyTheDateIsInNormalType)
{
    DadosFechamento d = dados();
    const std::vector<TextoPagina> semDeslocamento = TotaisCertificadoSanitario(d);
    d.col = 3;
    const std::vector<TextoPagina> deslocado = TotaisCertificadoSanitario(d);
    ASSERT_EQ(deslocado.size(), semDeslocamento.size());
    for (std::size_t i = 0; i < deslocado.size(); ++i) {
        const std::string texto = deslocado[i].texto.toStdString();
        EXPECT_EQ(deslocado[i].coluna, semDeslocamento[i].coluna + 3) << texto;
        const bool data = deslocado[i].linha == 34;
        EXPECT_TRUE(deslocado[i].fontes == (data ? TFontes{normal} : TFontes{comp17})) << texto;
    }
}

// A line of a block's grid, as printed.
QString linha(const std::vector<TextoPagina>& textos, int numero)
{
    PaginaTexto pagina;
    pagina.textos = textos;
    return LinhasDaPagina(pagina, {64, 160, Seis, S17cpp}).at(numero - 1);
}

TEST(FechamentoFormulario, WhatSetsTheOtherFormsApart)
{
    DadosFechamento d = dados();
    // Lonvetra: the note's emission dates it; the origin typed on the screen
    // goes before the note's, which takes the plant's inspection number.
    EXPECT_EQ(linha(TotaisGuiaTransitoLonvetra(d), 35).trimmed(),
              QStringLiteral("14          Dezembro                2026"));
    EXPECT_EQ(linha(TotaisGuiaTransitoLonvetra(d), 29).trimmed(), QStringLiteral("Ipê Amarelo- S.I.F 2918"));
    d.estabelecimentoOrigem = QStringLiteral("FRIGORÍFICO CENTRAL");
    EXPECT_EQ(linha(TotaisGuiaTransitoLonvetra(d), 29).trimmed(), QStringLiteral("FRIGORÍFICO CENTRAL"));
    // Without the number typed nothing follows "- S.I.F ".
    d = dados();
    d.sif.clear();
    EXPECT_EQ(linha(TotaisGuiaTransitoMirquesa(d), 43).trimmed(), QStringLiteral("Ipê Amarelo- S.I.F"));
    // With the company's data the manager's company takes that place.
    d.dadosEmpresa = true;
    EXPECT_TRUE(linha(TotaisCertificadoSanitarioMirquesa(d), 43).trimmed().startsWith(u"Frigorífico Ipê Amarelo"));
    EXPECT_EQ(linha(TotaisGuiaTransitoMirquesa(d), 51), linha(TotaisCertificadoSanitarioMirquesa(d), 51));
    // Cassilândia cuts the shipper and the company to 35 places, and its
    // "METODO_C" date has two digits of the year after the city.
    d.embarcador = QStringLiteral("Frigorífico Tavrelo de Cassilândia Exportadora S.A.");
    d.metodoC = true;
    EXPECT_TRUE(linha(TotaisGuiaTransitoTavreloCassilandia(d), 26).endsWith(u" Frigorífico Tavrelo de Cassilândia"));
    EXPECT_TRUE(linha(TotaisGuiaTransitoTavreloCassilandia(d), 34).endsWith(u"26"));
    EXPECT_TRUE(linha(TotaisGuiaTransitoTavreloCassilandia(d), 34).contains(u"São Paulo,"));
    // Tavrelo's "METODO_C" guide dates on line 32 after the city, the
    // other on line 34.
    EXPECT_TRUE(linha(TotaisGuiaTransitoTavrelo(d), 32).contains(u"               São Paulo,"));
    d.metodoC = false;
    EXPECT_TRUE(linha(TotaisGuiaTransitoTavrelo(d), 32).isEmpty());
    EXPECT_TRUE(linha(TotaisGuiaTransitoTavrelo(d), 34).endsWith(u"2026"));
}

// Cassilândia's other column set gives each total its own box.
TEST(FechamentoFormulario, NoTotalOfCassilandiaOverprintsAnother)
{
    DadosFechamento d = dados();
    d.notas = QStringLiteral("123456 a 123460");
    d.totalPeso = 1234567.891;
    d.totalQuantidade = 99999.99;
    const std::vector<TextoPagina> textos = TotaisGuiaTransitoTavreloCassilandia(d);
    for (const TextoPagina& a : textos) {
        for (const TextoPagina& b : textos) {
            if (&a == &b || a.linha != 24 || b.linha != 24)
                continue;
            EXPECT_TRUE(a.coluna + a.texto.size() <= b.coluna || b.coluna + b.texto.size() <= a.coluna)
                << a.texto.toStdString() << " / " << b.texto.toStdString();
        }
    }
}

TEST(FechamentoFormulario, WeightAndQuantityAsTheFormsPrintThem)
{
    EXPECT_EQ(TextoPeso(6350.75), QStringLiteral("      6.350,750"));
    EXPECT_EQ(TextoQuantidade(195), QStringLiteral("    195,00"));
    EXPECT_EQ(TextoPeso(0), QStringLiteral("          0,000"));
}

}  // namespace
}  // namespace zelva::formularios
