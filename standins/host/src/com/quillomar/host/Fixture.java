package com.quillomar.host;

/** Who plays whom, and the web server that knows the rest. */
public record Fixture(String webServer, String loginKey, Club home, Club away) {
    /** A real app would have the clubs from its own screens; the set-up reply does not name them. */
    static Fixture onServer(String webServer, String loginKey) {
        return new Fixture(webServer, loginKey, new Club("Home", 0xD8343F, 0xF2C230),
                new Club("Away", 0x2F6FE0, 0x2FBF71));
    }
}
