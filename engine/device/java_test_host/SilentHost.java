package explore.testhost;

/** A host class without the message method and without entries. */
public final class SilentHost {}
