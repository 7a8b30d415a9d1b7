#include "engine/net/redact.h"

#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace explore {
namespace {

TEST(RedactAddress, DropsQueriesAndUserInformation) {
  struct Case {
    const char* address;
    const char* shown;
  };
  const Case cases[] = {
      {"https://store.example/explore-by-zuf/config.json?si=Read-Access&sv=2022-11-02&sr=c&sig=abc%2B",
       "https://store.example/explore-by-zuf/config.json"},
      {"https://user:secret@host.example/a/b?x=1", "https://host.example/a/b"},
      {"https://user@host.example:8443/a", "https://host.example:8443/a"},
      {"https://host.example/a@b/c?d", "https://host.example/a@b/c"},
      {"http://127.0.0.1:5000/scene_abc.bundle#frag", "http://127.0.0.1:5000/scene_abc.bundle"},
      {"https://host.example", "https://host.example"},
      {"https://a:b@host.example?sig=1", "https://host.example"},
      {"folder/file.json?sig=1", "folder/file.json"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactAddress(c.address), c.shown) << c.address;
}

TEST(RedactAddressesIn, CutsTheQueryOfEveryAddressInAText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {R"({"url":"https://m.example/a.glb?sv=1&sig=K","skyboxUrl":"https://m.example/s.jpg?sig=L"})",
       R"({"url":"https://m.example/a.glb","skyboxUrl":"https://m.example/s.jpg"})"},
      {"Couldn't connect to http://127.0.0.1:9/x.json?sig=K now", "Couldn't connect to http://127.0.0.1:9/x.json now"},
      {"ends with https://u:p@h.example/p?q", "ends with https://h.example/p"},
      {"no address here ?sig=K", "no address here ?sig=K"},
      {"a :// alone", "a :// alone"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RedactAddressesIn(c.text), c.shown) << c.text;
}

TEST(MaskSignatures, HidesEverySignatureValueEvenInACutText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"si=Read-Access&sv=2022-11-02&sr=c&sig=AbC%2Bd%3D", "si=Read-Access&sv=2022-11-02&sr=c&sig=***"},
      {"?sig=K&se=1 then SIG=L'", "?sig=***&se=1 then SIG=***'"},
      {R"({"sasKey":"sv=1&sig=AbC)", R"({"sasKey":"sv=1&sig=***)"},
      {"design=1&xsig=2&sig_=3", "design=1&xsig=2&sig_=3"},
      {"sig=", "sig=***"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MaskSignatures(c.text), c.shown) << c.text;
}

TEST(RedactNetworkText, LeavesOutWhatAParserQuotesOfACutAnswer) {
  // A configuration cut off inside its access query: the parser's message quotes the value it was reading.
  const char* secret = "si=Read-Access&sv=2022-11-02&sr=c&sig=QmFzZTY0U2lnbmF0dXJlT2ZUaGlydHlUd29CeXRlcyE";
  for (std::string cut : {std::string(R"({"catalogVersion":"1","sasKey":")") + secret,
                          std::string(R"({"sasKey":")") + "Read-Access-TOKEN-without-a-name", std::string("tru")}) {
    std::string why;
    ASSERT_FALSE(Json::Parse(cut, &why));
    ASSERT_NE(why.find(cut.substr(cut.size() - 3)), std::string::npos) << "the parser quotes the input: " << why;
    std::string shown = RedactNetworkText(why);
    EXPECT_EQ(shown.find(cut.substr(cut.size() - 3)), std::string::npos) << shown;
    EXPECT_NE(shown.find("line 1"), std::string::npos) << "where it stopped stays: " << shown;
  }
  // What an expectation says after the quote stays; addresses and signatures are cut as everywhere.
  EXPECT_EQ(RedactNetworkText("syntax error - invalid literal; last read: 'sig=K'; expected end of input"),
            "syntax error - invalid literal; (not logged); expected end of input");
  EXPECT_EQ(RedactNetworkText("<a href=\"https://s.example/c.json?sig=K\">sig=L&x</a>"),
            "<a href=\"https://s.example/c.json\">sig=***&x</a>");
}

TEST(MaskSecret, HidesEveryOccurrence) {
  EXPECT_EQ(MaskSecret(R"({"sasKey":"sv=1&sig=K","x":"sv=1&sig=K"})", "sv=1&sig=K"), R"({"sasKey":"***","x":"***"})");
  EXPECT_EQ(MaskSecret("<html>not json</html>", "sig=K"), "<html>not json</html>");
  EXPECT_EQ(MaskSecret("abc", ""), "abc");
  EXPECT_EQ(MaskSecret("aaaa", "aa"), "******");
}

}  // namespace
}  // namespace explore
