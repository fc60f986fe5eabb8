/*
 * Checks that one field listing per message class serves both for writing a SOAP call and for
 * reading an answer. A class names its fields in soapFields, and the namespace last given to ns
 * holds for the fields after it. The helper escrito writes a message through SoapCall under a
 * chosen rule for unset fields; readSoapMessage fills one from XML and refuses a malformed value
 * by the field's name.
 */
#include "platform/net/SoapMessage.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/XmlShape.h"

namespace zelva::net {
namespace {

// A small family of messages: an answer whose base class lives in another
// namespace than its own fields, holding a list of entries of a third.
struct Entrada : SoapMessage {
    SoapField<std::int32_t> Codigo;
    SoapField<QString> Texto;
    const char* soapTypeName() const override { return "Entrada"; }
    void soapFields(SoapFields& f) override
    {
        // The name is appended to the binding's contract prefix, so "urn:contratos/" and "itens"
        // give "urn:contratos/itens".
        f.ns("itens");
        f.field(ZELVA_SOAP(Codigo));
        f.field(ZELVA_SOAP(Texto));
    }
};

struct Base : SoapMessage {
    SoapList<Entrada> Entradas;
    SoapField<bool> Ok;
    const char* soapTypeName() const override { return "Base"; }
    void soapFields(SoapFields& f) override
    {
        f.ns("base");
        // The second name is that of each entry inside the list's element. The list's element is
        // in this class's namespace, while the entry is in that of its own class.
        f.field(ZELVA_SOAP(Entradas), "Entrada");
        f.field(ZELVA_SOAP(Ok));
    }
};

struct Derivada : Base {
    SoapField<Decimal> Valor;
    SoapField<QDateTime> Quando;
    const char* soapTypeName() const override { return "Derivada"; }
    void soapFields(SoapFields& f) override
    {
        // The base lists its fields first, so they come first in the XML and under "base"; without
        // this call Entradas and Ok would be neither written nor read. The namespace is changed
        // only afterwards.
        Base::soapFields(f);
        f.ns("derivada");
        // Permits xsi:nil for an unset value. Quando lacks it and is simply left out when unset.
        f.field(ZELVA_SOAP(Valor), SoapNil::Yes);
        f.field(ZELVA_SOAP(Quando));
    }
};

// Adds two plain arguments after the message, and returns the call's body in the form xmlShape
// gives it. The expected XML goes through xmlShape as well, so its indentation does not count.
QString escrito(SoapWriteRule regra, const Derivada& m)
{
    const SoapBinding binding{QStringLiteral("urn:servico"), QStringLiteral("urn:contratos/"), regra};
    SoapCall chamada(binding, "Operacao");
    chamada.argument("mensagem", &m).argument("numero", std::int64_t(7)).argument("flag", true);
    return test::xmlShape(chamada.body().root());
}

TEST(SoapMessage, EachClassWritesItsFieldsInItsOwnNamespace)
{
    // Texto and Quando stay unset and must not appear under SetOnly. The decimal keeps its
    // trailing zero, 10.50.
    Derivada m;
    m.Ok = true;
    m.Entradas.add().Codigo = 3;
    m.Valor = Decimal::fromString(u"10.50");
    EXPECT_EQ(escrito(SoapWriteRule::SetOnly, m).toStdString(), test::xmlShape(QByteArray(R"(
                  <Operacao xmlns="urn:servico">
                    <mensagem>
                      <Entradas xmlns="urn:contratos/base">
                        <Entrada xmlns="urn:contratos/itens"><Codigo>3</Codigo></Entrada>
                      </Entradas>
                      <Ok xmlns="urn:contratos/base">true</Ok>
                      <Valor xmlns="urn:contratos/derivada">10.50</Valor>
                    </mensagem>
                    <numero>7</numero><flag>true</flag>
                  </Operacao>)"))
                                                                    .toStdString());
}

TEST(SoapMessage, TheRuleOfTextsAndListsWritesNumbersAlwaysAndAbsentValuesAsNil)
{
    // Nothing is set, so the output shows the rule alone: Ok is written as false and Valor as nil,
    // while the empty list and Quando vanish.
    Derivada m;
    const QString forma = escrito(SoapWriteRule::TextAndListsWhenSet, m);
    EXPECT_EQ(forma.toStdString(), test::xmlShape(QByteArray(R"(
                  <Operacao xmlns="urn:servico" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
                    <mensagem>
                      <Ok xmlns="urn:contratos/base">false</Ok>
                      <Valor xmlns="urn:contratos/derivada" xsi:nil="true"/>
                    </mensagem>
                    <numero>7</numero><flag>true</flag>
                  </Operacao>)"))
                                       .toStdString());
}

TEST(SoapMessage, WhatAnAnswerCarriesIsReadAndWhatItDoesNotStaysUnset)
{
    // The elements carry no namespace, yet fields listed under three of them are found, so reading
    // does not depend on it. The two entries each lack one field.
    const auto documento = xml::XmlDocument::parse(R"(
        <r xmlns:i="http://www.w3.org/2001/XMLSchema-instance">
          <Entradas><Entrada><Codigo>1</Codigo></Entrada><Entrada><Texto>dois</Texto></Entrada></Entradas>
          <Valor>1234.5</Valor><Quando>2026-12-16T07:30:00-03:00</Quando>
        </r>)");
    Derivada m;
    readSoapMessage(documento.root(), m);
    ASSERT_EQ(m.Entradas.size(), 2u);
    EXPECT_EQ(m.Entradas[0].Codigo.value(), 1);
    EXPECT_FALSE(m.Entradas[0].Texto.specified());
    EXPECT_EQ(m.Entradas[1].Texto.value(), QStringLiteral("dois"));
    EXPECT_FALSE(m.Ok.specified());
    EXPECT_EQ(m.Valor.value().toString(), QStringLiteral("1234.5"));
    // The offset is kept as sent, -10800 seconds, instead of the time being converted to UTC.
    EXPECT_EQ(m.Quando.value().offsetFromUtc(), -3 * 3600);
}

TEST(SoapMessage, AValueOfAnotherKindIsRefusedByItsName)
{
    // Decimals with a comma are refused, not reinterpreted. The last case is all digits but
    // exceeds the 2147483647 of an int32 and is reported as no integer; it also shows that the
    // error names the field inside the list entry.
    const struct {
        const char* xml;
        const char* mensagem;
    } cases[] = {
        {"<r><Ok>sim</Ok></r>", "O campo Ok da resposta não é verdadeiro ou falso: \"sim\""},
        {"<r><Valor>1.234,5</Valor></r>", "O campo Valor da resposta não é um número: \"1.234,5\""},
        {"<r><Valor>12,5</Valor></r>", "O campo Valor da resposta não é um número: \"12,5\""},
        {"<r><Quando>16/12/2026</Quando></r>", "O campo Quando da resposta não é uma data e hora: \"16/12/2026\""},
        {"<r><Entradas><Entrada><Codigo>99999999999</Codigo></Entrada></Entradas></r>",
         "O campo Codigo da resposta não é um número inteiro: \"99999999999\""},
    };
    for (const auto& c : cases) {
        // A fresh message for each case, so that no value read earlier carries over.
        Derivada m;
        try {
            readSoapMessage(xml::XmlDocument::parse(QByteArray(c.xml)).root(), m);
            ADD_FAILURE() << c.xml;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.mensagem)) << c.xml;
        }
    }
}

}  // namespace
}  // namespace zelva::net
