#include "xlsx_readback.h"

#include "common/cp1252.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace volpe {

namespace {

constexpr std::string_view kRelazioni = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

using Posizione = std::pair<int, int>; // row, column (1-based)

// A value as the file holds it: none, a number, or a text in UTF-8.
using Atteso = std::variant<std::monostate, double, std::string>;

QXmlStreamReader lettore(const std::string& testo) {
    return QXmlStreamReader(QByteArray::fromRawData(testo.data(), static_cast<qsizetype>(testo.size())));
}

std::string u8(QStringView s) {
    return s.toString().toStdString();
}

std::string attributo(const QXmlStreamReader& r, const char* nome) {
    return u8(r.attributes().value(QLatin1String(nome)));
}

std::optional<long long> intero(std::string_view s) {
    long long v = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (errore != std::errc() || fine != s.data() + s.size())
        return std::nullopt;
    return v;
}

// A number as the file writes it; a decimal comma (which the library may write under a locale that uses one)
// reads as a point.
std::optional<double> numero(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    double v = 0;
    const auto [fine, errore] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || errore != std::errc() || fine != s.data() + s.size())
        return std::nullopt;
    return v;
}

// The two numbers as the file can hold them: equal to 15 significant digits.
bool stesso_numero(double a, double b) {
    return a == b || std::fabs(a - b) <= 1e-14 * std::max(std::fabs(a), std::fabs(b));
}

std::string riferimento(Posizione p) {
    return lettera_colonna(p.second) + std::to_string(p.first);
}

// The text of the model as the writer puts it into the file: UTF-8, the control characters other than tab
// and line feed as "_xHHHH_".
std::string testo_scritto(const std::string& testo) {
    std::string out;
    for (char ch : cp1252_to_utf8(testo)) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 && u != '\t' && u != '\n') {
            char b[8];
            std::snprintf(b, sizeof b, "_x%04X_", u);
            out += b;
        } else {
            out += ch;
        }
    }
    return out;
}

// The element that states how many children it holds, and how many it states; none for another.
std::optional<long long> figli_dichiarati(const QXmlStreamReader& r) {
    const QXmlStreamAttributes a = r.attributes();
    QLatin1String nome("count");
    if (r.name() == QLatin1String("sst"))
        nome = QLatin1String("uniqueCount");
    else if (r.qualifiedName() == QLatin1String("vt:vector"))
        nome = QLatin1String("size");
    if (!a.hasAttribute(nome))
        return std::nullopt;
    const auto n = intero(u8(a.value(nome)));
    return n ? n : std::optional<long long>(-1);
}

// Empty when every element of the XML part `testo` that states how many children it holds holds that many.
std::string conti_diversi(const std::string& testo) {
    struct Aperto {
        std::string nome;
        std::optional<long long> dichiarati;
        long long figli = 0;
    };
    std::vector<Aperto> aperti;
    QXmlStreamReader r = lettore(testo);
    while (!r.atEnd()) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (!aperti.empty())
                ++aperti.back().figli;
            aperti.push_back({u8(r.qualifiedName()), figli_dichiarati(r), 0});
        } else if (t == QXmlStreamReader::EndElement && !aperti.empty()) {
            const Aperto& a = aperti.back();
            if (a.dichiarati && *a.dichiarati != a.figli)
                return "<" + a.nome + "> states " + std::to_string(*a.dichiarati) + " children and holds " +
                       std::to_string(a.figli);
            aperti.pop_back();
        }
    }
    if (r.hasError())
        return "not well-formed: " + u8(r.errorString());
    return {};
}

struct FoglioLetto {
    std::string nome;
    std::string parte;
};

// The sheets of the workbook in tab order, each with the part that holds it; the error in `errore`.
std::vector<FoglioLetto> fogli_letti(const std::map<std::string, std::string>& membri, std::string& errore) {
    std::vector<FoglioLetto> fogli;
    const auto wb = membri.find("xl/workbook.xml");
    const auto rel = membri.find("xl/_rels/workbook.xml.rels");
    if (wb == membri.end() || rel == membri.end()) {
        errore = "no workbook part or no relationships of it";
        return fogli;
    }
    std::map<std::string, std::string> bersagli;
    for (QXmlStreamReader r = lettore(rel->second); !r.atEnd();)
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("Relationship"))
            bersagli[attributo(r, "Id")] = attributo(r, "Target");
    std::vector<std::string> id;
    for (QXmlStreamReader r = lettore(wb->second); !r.atEnd();)
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet")) {
            fogli.push_back({attributo(r, "name"), {}});
            id.push_back(u8(r.attributes().value(QString::fromLatin1(kRelazioni.data(), kRelazioni.size()),
                                                 QLatin1String("id"))));
        }
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        const auto b = bersagli.find(id[i]);
        if (b == bersagli.end() || b->second.empty()) {
            errore = "sheet " + fogli[i].nome + " has no part";
            return fogli;
        }
        fogli[i].parte = b->second.front() == '/' ? b->second.substr(1) : "xl/" + b->second;
    }
    return fogli;
}

// The texts of the shared strings (all runs of each joined); the error in `errore`.
std::vector<std::string> stringhe_condivise(const std::map<std::string, std::string>& membri,
                                            std::string& errore) {
    std::vector<std::string> stringhe;
    const auto sst = membri.find("xl/sharedStrings.xml");
    if (sst == membri.end())
        return stringhe;
    int fonetica = 0;
    for (QXmlStreamReader r = lettore(sst->second); !r.atEnd();) {
        const auto t = r.readNext();
        if (t == QXmlStreamReader::StartElement) {
            if (r.name() == QLatin1String("si"))
                stringhe.emplace_back();
            else if (r.name() == QLatin1String("rPh"))
                ++fonetica;
            else if (r.name() == QLatin1String("t") && fonetica == 0 && !stringhe.empty())
                stringhe.back() += u8(r.readElementText());
        } else if (t == QXmlStreamReader::EndElement && r.name() == QLatin1String("rPh")) {
            --fonetica;
        }
        if (r.hasError())
            errore = "shared strings not well-formed";
    }
    return stringhe;
}

// What the writer puts into the sheet from `f`: the value of every cell, by position.
std::map<Posizione, Atteso> celle_attese(const Foglio& f) {
    std::map<Posizione, Atteso> attese;
    for (const Area& a : f.unioni())
        for (int r = a.riga1; r <= a.riga2; ++r)
            for (int c = a.colonna1; c <= a.colonna2; ++c)
                attese[{r, c}] = std::monostate{};
    for (const auto& [pos, cella] : f.celle()) {
        Atteso& v = attese[pos];
        if (const auto* d = std::get_if<double>(&cella.valore))
            v = *d;
        else if (const auto* s = std::get_if<std::string>(&cella.valore); s && !s->empty())
            v = testo_scritto(*s);
        else
            v = std::monostate{};
    }
    return attese;
}

std::string descrivi(const Atteso& v) {
    if (const auto* d = std::get_if<double>(&v)) {
        char b[32];
        std::snprintf(b, sizeof b, "%.15g", *d);
        return b;
    }
    if (const auto* s = std::get_if<std::string>(&v))
        return "\"" + *s + "\"";
    return "no value";
}

// Empty when the sheet part `xml` holds exactly the rows and cells the writer puts there from `f`.
std::string differenza_foglio(const Foglio& f, const std::string& xml,
                              const std::vector<std::string>& stringhe) {
    const std::map<Posizione, Atteso> attese = celle_attese(f);
    std::set<int> righe_attese;
    for (const auto& [pos, v] : attese)
        righe_attese.insert(pos.first);
    for (const auto& [r, h] : f.altezze())
        righe_attese.insert(r);

    std::set<int> righe;
    std::set<Posizione> trovate;
    int riga = 0;
    Posizione ultima{0, 0};
    QXmlStreamReader r = lettore(xml);
    while (!r.atEnd()) {
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (r.name() == QLatin1String("row")) {
            const auto n = intero(attributo(r, "r"));
            if (!n || *n <= riga)
                return "row " + attributo(r, "r") + " out of order after row " + std::to_string(riga);
            riga = static_cast<int>(*n);
            if (!righe_attese.contains(riga))
                return "row " + std::to_string(riga) + " not written by the program";
            righe.insert(riga);
            if (const auto h = f.altezza(riga); h && r.attributes().hasAttribute(QLatin1String("ht"))) {
                const auto ht = numero(attributo(r, "ht"));
                if (!ht || !stesso_numero(*ht, *h))
                    return "row " + std::to_string(riga) + " has the height " + attributo(r, "ht");
            }
        } else if (r.name() == QLatin1String("c")) {
            const std::string rif = attributo(r, "r");
            const auto pos = cella_di_riferimento(rif);
            if (!pos || pos->first != riga || *pos <= ultima)
                return "cell \"" + rif + "\" out of place in row " + std::to_string(riga);
            ultima = *pos;
            const auto atteso = attese.find(*pos);
            if (atteso == attese.end())
                return "cell " + rif + " not written by the program";
            trovate.insert(*pos);
            const std::string tipo = attributo(r, "t");
            std::optional<std::string> v;
            while (r.readNextStartElement()) {
                if (r.name() != QLatin1String("v"))
                    return "cell " + rif + " holds <" + u8(r.name()) + ">";
                v = u8(r.readElementText());
            }
            Atteso letto;
            if (tipo == "s") {
                const auto i = v ? intero(*v) : std::nullopt;
                if (!i || *i < 0 || static_cast<std::size_t>(*i) >= stringhe.size())
                    return "cell " + rif + " names no shared string";
                letto = stringhe[static_cast<std::size_t>(*i)];
            } else if (tipo.empty() || tipo == "n") {
                if (v) {
                    const auto d = numero(*v);
                    if (!d)
                        return "cell " + rif + " holds the number \"" + *v + "\"";
                    letto = *d;
                }
            } else {
                return "cell " + rif + " of type " + tipo;
            }
            const bool uguale = letto.index() == atteso->second.index() &&
                                (!std::holds_alternative<double>(letto) ||
                                 stesso_numero(std::get<double>(letto), std::get<double>(atteso->second))) &&
                                (!std::holds_alternative<std::string>(letto) || letto == atteso->second);
            if (!uguale)
                return "cell " + rif + " holds " + descrivi(letto) + " for " + descrivi(atteso->second);
        }
    }
    if (r.hasError())
        return "not well-formed: " + u8(r.errorString());
    for (const auto& [pos, v] : attese)
        if (!trovate.contains(pos))
            return "cell " + riferimento(pos) + " missing";
    for (int attesa : righe_attese)
        if (!righe.contains(attesa))
            return "row " + std::to_string(attesa) + " missing";
    return {};
}

} // namespace

std::string differenza_cartella(const CartellaLavoro& cartella,
                                const std::map<std::string, std::string>& membri) {
    for (const auto& [nome, testo] : membri)
        if (nome.ends_with(".xml") || nome.ends_with(".rels"))
            if (const std::string d = conti_diversi(testo); !d.empty())
                return nome + ": " + d;
    std::string errore;
    const std::vector<FoglioLetto> fogli = fogli_letti(membri, errore);
    if (!errore.empty())
        return errore;
    if (fogli.size() != cartella.fogli.size())
        return std::to_string(fogli.size()) + " sheets for " + std::to_string(cartella.fogli.size());
    const std::vector<std::string> stringhe = stringhe_condivise(membri, errore);
    if (!errore.empty())
        return errore;
    for (std::size_t i = 0; i < fogli.size(); ++i) {
        const Foglio& f = cartella.fogli[i];
        if (fogli[i].nome != cp1252_to_utf8(f.nome()))
            return "sheet " + std::to_string(i + 1) + " named \"" + fogli[i].nome + "\"";
        const auto parte = membri.find(fogli[i].parte);
        if (parte == membri.end())
            return "sheet " + fogli[i].nome + ": no part " + fogli[i].parte;
        if (const std::string d = differenza_foglio(f, parte->second, stringhe); !d.empty())
            return fogli[i].parte + ": " + d;
    }
    return {};
}

} // namespace volpe
