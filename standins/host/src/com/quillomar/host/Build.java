package com.quillomar.host;

import java.nio.file.Path;

/** Where the build has put what the host needs. */
public final class Build {
    private static final Path FOLDER = Path.of(System.getProperty("quillomar.build"));

    public static final Path ASSETS = FOLDER.resolve("assets");
    public static final Path FACES = FOLDER.resolve("faces");
    public static final Path SERVERS = FOLDER.resolve("bin/standin-servers");
    public static final Path PICTURE_CACHE = FOLDER.resolve("picture-cache");
    /** The launcher may put it elsewhere. */
    public static final Path LOG =
            Path.of(System.getProperty("quillomar.log", FOLDER.resolve("viewer.log").toString()));

    private Build() {}
}
