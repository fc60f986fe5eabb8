/*
 * Records what code does to an automation object so that tests can compare it as text. The factory
 * from fabrica hands out a root object; objects reached from it write into the same recorder under
 * their full dotted path, and that path is the key for stored values and prepared reads. The
 * recorder must outlive the factory and the objects, which only refer to it.
 */
#pragma once

#include <map>
#include <memory>

#include <QStringList>
#include <QVariant>

#include "platform/core/OleAutomation.h"

namespace zelva::test {

// The outside component as the tests see it: every member set, read or
// called on it and on its objects is recorded in order, one line each,
// "Path.Member = value", "Path.Member?" (a read) or "Path.Method()". A
// secret is recorded as ****. Reads give what was set, else what the test
// put in `leituras`.
class ComponenteGravado {
public:
    QStringList chamadas;
    // Keyed by full path, and a later set replaces an earlier one; the sequence is kept only in
    // chamadas. Secrets are stored here in plain text.
    std::map<QString, QVariant> valores;
    // To be filled before the run, with the full path as key, for members the code reads without
    // having set them.
    std::map<QString, QVariant> leituras;

    [[nodiscard]] OleFactory fabrica(const QString& progIdEsperado = QStringLiteral("CobreBemX.ContaCorrente"))
    {
        return [this, progIdEsperado](const QString& progId) -> std::unique_ptr<TOleObject> {
            // Another ProgID gets null and leaves no line in the record.
            if (progId != progIdEsperado)
                return nullptr;
            chamadas << QStringLiteral("CreateOleObject(") + progId + u')';
            // A new root per creation, so the numbering of called objects starts at [1] again,
            // while chamadas and valores carry on.
            return std::make_unique<Objeto>(*this, QStringLiteral("CobreBemX"));
        };
    }

    static QString mostra(const QVariant& v)
    {
        switch (v.typeId()) {
        case QMetaType::QString: return u'"' + v.toString() + u'"';
        case QMetaType::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        // Up to 15 significant digits: 0.52 stays "0.52" and 1575.0 becomes "1575", the same text
        // as an integer would give.
        case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15);
        default: return v.toString();
        }
    }

private:
    class Objeto : public TOleObject {
    public:
        Objeto(ComponenteGravado& gravado, QString caminho) : m_gravado(gravado), m_caminho(std::move(caminho)) {}

        void Set(const QString& membro, const QVariant& valor) override
        {
            m_gravado.chamadas << nome(membro) + QStringLiteral(" = ") + mostra(valor);
            m_gravado.valores[nome(membro)] = valor;
        }
        void SetSecret(const QString& membro, const QString& valor) override
        {
            m_gravado.chamadas << nome(membro) + QStringLiteral(" = ****");
            m_gravado.valores[nome(membro)] = valor;
        }
        QVariant Get(const QString& membro) override
        {
            m_gravado.chamadas << nome(membro) + u'?';
            if (const auto v = m_gravado.valores.find(nome(membro)); v != m_gravado.valores.end())
                return v->second;
            const auto l = m_gravado.leituras.find(nome(membro));
            // A member neither set nor prepared reads as an invalid QVariant, not as an error.
            return l == m_gravado.leituras.end() ? QVariant() : l->second;
        }
        TOleObject& Object(const QString& caminho) override
        {
            Objeto* objeto = this;
            // Walks a dotted path one object at a time and records nothing, since only sets, reads
            // and calls count.
            for (const QString& passo : caminho.split(u'.'))
                objeto = &objeto->filho(passo);
            return *objeto;
        }
        TOleObject& CallObject(const QString& metodo) override
        {
            m_gravado.chamadas << nome(metodo) + QStringLiteral("()");
            // The number tells the results of repeated calls apart: the first Add gives "Add[1]",
            // the second on the same object "Add[2]".
            return filho(QStringLiteral("%1[%2]").arg(metodo).arg(++m_chamadas[metodo]));
        }
        void Call(const QString& metodo) override { m_gravado.chamadas << nome(metodo) + QStringLiteral("()"); }

    private:
        QString nome(const QString& membro) const { return m_caminho + u'.' + membro; }
        Objeto& filho(const QString& passo)
        {
            // A child is created once and then reused. A new one each time would lose its call
            // counters, and references already handed out would dangle; the unique_ptr keeps its
            // address fixed.
            auto& f = m_filhos[passo];
            if (!f)
                f = std::make_unique<Objeto>(m_gravado, nome(passo));
            return *f;
        }

        ComponenteGravado& m_gravado;
        QString m_caminho;
        std::map<QString, std::unique_ptr<Objeto>> m_filhos;
        std::map<QString, int> m_chamadas;
    };
};

}  // namespace zelva::test
